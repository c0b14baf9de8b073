#include "Platform/HttpsUrl.h"

#include "Platform/UrlParser.h"

#include <algorithm>

namespace Platform {
namespace {

bool IsPlainVisible(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

}  // namespace

bool HttpsUrl::IsAbsoluteHttps(std::string_view url)
{
    if (url.empty() || !std::all_of(url.begin(), url.end(), IsPlainVisible))
        return false;
    // The parser would skip a third slash and read the path as the host.
    if (const size_t authority = url.find("://"); authority != std::string_view::npos && url.substr(authority + 3).starts_with('/'))
        return false;
    return UrlParser::IsHttpsWithHost(url);
}

}  // namespace Platform
