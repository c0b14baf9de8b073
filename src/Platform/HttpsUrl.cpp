#include "Platform/HttpsUrl.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Platform {
namespace {

bool IsPlainVisible(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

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

bool HttpsUrl::IsAbsoluteHttps(std::string_view url)
{
    if (url.empty() || !std::all_of(url.begin(), url.end(), IsPlainVisible))
        return false;
    // The parser would skip a third slash and read the path as the host.
    if (const size_t authority = url.find("://"); authority != std::string_view::npos && url.substr(authority + 3).starts_with('/'))
        return false;
    UrlHandle parsed(curl_url(), &curl_url_cleanup);
    // Without a default scheme the parser refuses relative addresses.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    return HasPart(parsed.get(), CURLUPART_SCHEME, "https") && HasPart(parsed.get(), CURLUPART_HOST);
}

}  // namespace Platform
