/*
 * Builds an elliptic-curve key and an X.509 certificate signed with that same key, then writes
 * both as PEM files into the given directory. Smart pointers free the OpenSSL objects on every
 * path, and a failed check throws instead of leaving a half-built certificate in use.
 */
#include "server/Support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Korvel::AccountServer::Testing {
namespace {

// Turns an OpenSSL free function into a stateless deleter type, so unique_ptr can own C objects
// without storing a function pointer.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;

void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, int id, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate here because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Require(extension != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension is still ours to free; -1 appends it.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write)
{
    FILE* file = std::fopen(path.c_str(), "w");
    Require(file != nullptr, "open file");
    const int written = write(file);
    // Closed before the result is checked, so a failed write does not leak the handle.
    std::fclose(file);
    Require(written == 1, "write PEM");
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& directory)
    : certificate_(directory / "server-cert.pem"), key_(directory / "server-key.pem")
{
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    Certificate certificate(X509_new());
    // The version field counts from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago, so a slightly slow clock still accepts it, and for seven days from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7L * 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers every field and extension set above.
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "sign");
    WritePem(certificate_, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    WritePem(key_, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

}  // namespace Korvel::AccountServer::Testing
