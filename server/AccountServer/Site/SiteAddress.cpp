/*
 * Splits the configured address into the full URL and a path prefix, then builds page paths by
 * putting that prefix in front.
 */
#include "AccountServer/Site/SiteAddress.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::AccountServer {

SiteAddress SiteAddress::Parse(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    if (!url.starts_with(scheme))
        throw std::invalid_argument("--site-url must be an https:// address");
    const std::string_view rest = url.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    std::string path(slash == std::string_view::npos ? std::string_view() : rest.substr(slash));
    const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        // Bytes above ASCII fail here whether char is signed (negative) or unsigned (above 0x7F).
        return c > ' ' && c < 0x7F && c != '?' && c != '#' && c != '"' && c != '<' && c != '>' && c != '\\';
    });
    if (authority.empty() || !plain)
        throw std::invalid_argument("--site-url must be an https:// address with a plain path");
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return SiteAddress(std::string(url), path);
}

std::string SiteAddress::Path(std::string_view page) const
{
    return page == "/" ? prefix_ + "/" : prefix_ + std::string(page);
}

}  // namespace Korvel::AccountServer
