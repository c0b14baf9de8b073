#pragma once

#include <string_view>

namespace Platform {

// The platform's URL parser: libcurl's on the desktop (in the HTTPS module), the browser's own in
// the browser build (Web/UrlParser.cpp), the one its fetch and window.open read addresses with.
class UrlParser {
public:
    UrlParser() = delete;

    // Whether the parser reads `url` as absolute, with the https scheme and a host.
    static bool IsHttpsWithHost(std::string_view url);
};

}  // namespace Platform
