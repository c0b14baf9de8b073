#pragma once

#include <string_view>

namespace Platform {

// The address checks of the web layer.
class HttpsUrl {
public:
    // An absolute URL with the https scheme and a host, as the platform's URL parser reads it,
    // holding no spaces or control characters.
    static bool IsAbsoluteHttps(std::string_view url);
};

}  // namespace Platform
