#pragma once

#include <string>

struct ssl_ctx_st;

namespace Korvel::AccountServer {

// The server's TLS settings: TLS 1.2 and 1.3 only, ECDHE key exchange with AEAD ciphers only
// (AES-GCM, ChaCha20-Poly1305), no renegotiation, no compression. Read and write buffers are
// given back while a connection is idle, so thousands of idle connections cost little memory.
class TlsContext {
public:
    // Throws std::runtime_error when the certificate chain or its key cannot be loaded.
    TlsContext(const std::string& certificateFile, const std::string& keyFile);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    ssl_ctx_st* Native() const { return context_; }

private:
    ssl_ctx_st* context_ = nullptr;
};

}  // namespace Korvel::AccountServer
