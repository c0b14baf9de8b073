#include "AccountServer/Http/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

// TLS 1.2: forward secrecy and authenticated encryption only (no CBC, no RSA key exchange).
// TLS 1.3's own suites are all AEAD.
constexpr const char* Tls12Ciphers = "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
                                     "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
                                     "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

std::string OpenSslError()
{
    char text[256];
    ERR_error_string_n(ERR_get_error(), text, sizeof(text));
    ERR_clear_error();
    return text;
}

}  // namespace

TlsContext::TlsContext(const std::string& certificateFile, const std::string& keyFile)
    : context_(SSL_CTX_new(TLS_server_method()))
{
    if (!context_)
        throw std::runtime_error("cannot create the TLS context: " + OpenSslError());
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    SSL_CTX_set_options(context_, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_COMPRESSION);
    SSL_CTX_set_mode(context_, SSL_MODE_RELEASE_BUFFERS);
    // A record in one read instead of its header and then its body; what is read beyond a record
    // waits in OpenSSL, which TlsSocket::WaitReadable asks about before it waits on the socket.
    SSL_CTX_set_read_ahead(context_, 1);
    const bool loaded = SSL_CTX_set_cipher_list(context_, Tls12Ciphers) == 1
        && SSL_CTX_use_certificate_chain_file(context_, certificateFile.c_str()) == 1
        && SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1
        && SSL_CTX_check_private_key(context_) == 1;
    if (!loaded) {
        const std::string reason = OpenSslError();
        SSL_CTX_free(context_);
        throw std::runtime_error("cannot load the TLS certificate " + certificateFile + " or its key " + keyFile + " ("
            + reason + ")");
    }
}

TlsContext::~TlsContext() { SSL_CTX_free(context_); }

}  // namespace Korvel::AccountServer
