#pragma once

#include "AccountServer/Http/HttpRequest.h"
#include "AccountServer/Http/HttpResponse.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The site's cookies: always HttpOnly, Secure and SameSite=Strict.
class Cookies {
public:
    // The value of cookie `name` in the request's Cookie header; empty when absent.
    static std::string Read(const HttpRequest& request, std::string_view name);
    // maxAgeSeconds 0 makes a cookie that ends with the browser session.
    static void Set(HttpResponse& response, std::string_view name, std::string_view value, std::string_view path,
        std::int64_t maxAgeSeconds);
    static void Clear(HttpResponse& response, std::string_view name, std::string_view path);
};

}  // namespace Korvel::AccountServer
