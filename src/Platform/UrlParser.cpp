#include "Platform/UrlParser.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace Platform {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

bool HasPart(CURLU* url, CURLUPart part, std::string_view expected = {})
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK)
        return false;
    const bool matches = *value != '\0' && (expected.empty() || expected == value);
    curl_free(value);
    return matches;
}

}  // namespace

bool UrlParser::IsHttpsWithHost(std::string_view url)
{
    UrlHandle parsed(curl_url(), &curl_url_cleanup);
    // Without a default scheme the parser refuses relative addresses.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    return HasPart(parsed.get(), CURLUPART_SCHEME, "https") && HasPart(parsed.get(), CURLUPART_HOST);
}

}  // namespace Platform
