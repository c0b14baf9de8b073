#pragma once

#include "Platform/HttpsTransport.h"

#include <curl/curl.h>

namespace Platform {

// The HTTPS module's transport: libcurl's multi interface and URL parser. Built into the module
// alone (wc_module), never into the program.
class CurlTransport final : public HttpsTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void* Start(Exchange exchange) override;
    std::vector<Ended> Advance() override;
    void Release(void* exchange) override;
    bool IsHttpsWithHost(std::string_view url) override;

private:
    struct Transfer;
    // libcurl's receiver of the reply's bytes.
    static size_t OnData(char* data, size_t size, size_t count, void* transfer);

    CURLM* multi_ = nullptr;
};

}  // namespace Platform
