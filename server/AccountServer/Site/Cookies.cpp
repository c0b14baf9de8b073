/*
 * Finds a cookie by scanning the Cookie header and writes Set-Cookie headers with one shared set
 * of attributes. Clear must be given the path that Set used: browsers tell cookies apart by path
 * as well as name, and would keep the old one.
 */
#include "AccountServer/Site/Cookies.h"

#include "AccountServer/Core/Utf8Text.h"

namespace Korvel::AccountServer {
namespace {

std::string Attributes(std::string_view path)
{
    return "; Path=" + std::string(path) + "; HttpOnly; Secure; SameSite=Strict";
}

}  // namespace

std::string Cookies::Read(const HttpRequest& request, std::string_view name)
{
    const std::string header = request.Header("Cookie");
    std::string_view rest = header;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        // In "a=1; b=2" the second piece starts with a space, which would spoil the comparison of
        // its name.
        const std::string_view pair = Utf8Text::Trim(rest.substr(0, end));
        // Only the first "=" separates, so "t=ab==" yields "ab==".
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return std::string(pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return {};
}

void Cookies::Set(HttpResponse& response, std::string_view name, std::string_view value, std::string_view path,
    std::int64_t maxAgeSeconds)
{
    std::string cookie = std::string(name) + "=" + std::string(value) + Attributes(path);
    if (maxAgeSeconds > 0)
        cookie += "; Max-Age=" + std::to_string(maxAgeSeconds);
    // Each cookie needs its own Set-Cookie line, so this adds a header where SetHeader is used
    // elsewhere.
    response.AddHeader("Set-Cookie", cookie);
}

void Cookies::Clear(HttpResponse& response, std::string_view name, std::string_view path)
{
    response.AddHeader("Set-Cookie", std::string(name) + "=" + Attributes(path) + "; Max-Age=0");
}

}  // namespace Korvel::AccountServer
