#include "Platform/HttpsUrl.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

namespace Platform {
namespace {

bool IsPlainVisible(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

// The browser's own URL parser, the one its fetch and window.open read addresses with.
EM_JS(int, ParsesAsHttpsWithHost, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        return url.protocol === "https:" && url.hostname !== "" ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

}  // namespace

bool HttpsUrl::IsAbsoluteHttps(std::string_view url)
{
    if (url.empty() || !std::all_of(url.begin(), url.end(), IsPlainVisible))
        return false;
    // The parser would skip a third slash and read the path as the host.
    if (const size_t authority = url.find("://"); authority != std::string_view::npos && url.substr(authority + 3).starts_with('/'))
        return false;
    return ParsesAsHttpsWithHost(std::string(url).c_str()) != 0;
}

}  // namespace Platform
