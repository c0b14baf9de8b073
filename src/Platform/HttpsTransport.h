#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// What the HTTPS module (libwordconnect-https.so, on libcurl) does for web requests: the exchanges
// and the URL parser. The program opens it on the first request or address check (HttpsModule),
// so that libcurl and its TLS libraries cost the start nothing. Main thread only.
class HttpsTransport {
public:
    static constexpr const char* moduleFile = "libwordconnect-https.so";
    static constexpr const char* entryPoint = "wordconnect_https_transport";

    // What to send; the strings stay valid until the exchange is released.
    struct Exchange {
        std::string_view method;
        std::string_view url;
        const std::vector<std::pair<std::string, std::string>>& headers;
        std::string_view body;
        bool hasBody = false;
        std::string_view extraCaFile;  // a CA certificate file trusted besides the system's; empty for none
        // Takes the reply's next bytes; false breaks the exchange off.
        std::function<bool(const char* data, size_t size)> receive;
    };
    // An exchange that ended: with the reply's HTTP status, or why it failed.
    struct Ended {
        void* exchange = nullptr;
        bool completed = false;
        long status = 0;
        std::string error;
    };

    virtual ~HttpsTransport() = default;

    // The exchange under way, or null when it could not be made.
    virtual void* Start(Exchange exchange) = 0;
    // Moves data; the exchanges that ended since the last call.
    virtual std::vector<Ended> Advance() = 0;
    // Frees an exchange, aborting it when still in flight.
    virtual void Release(void* exchange) = 0;
    // Whether the parser reads `url` as absolute, with the https scheme and a host.
    virtual bool IsHttpsWithHost(std::string_view url) = 0;
};

}  // namespace Platform
