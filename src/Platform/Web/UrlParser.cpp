/*
 * The address is judged by the page's JavaScript URL class, which throws on text that is not an
 * absolute address; the catch turns that into a plain no.
 */
#include "Platform/UrlParser.h"

#include <emscripten/emscripten.h>

#include <string>

namespace Platform {
namespace {

EM_JS(int, ParsesAsHttpsWithHost, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        return url.protocol === "https:" && url.hostname !== "" ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

}  // namespace

// The copy adds the terminating zero that UTF8ToString reads up to and a string_view need not
// have.
bool UrlParser::IsHttpsWithHost(std::string_view url) { return ParsesAsHttpsWithHost(std::string(url).c_str()) != 0; }

}  // namespace Platform
