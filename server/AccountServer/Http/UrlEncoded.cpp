/*
 * Decodes form-encoded text in one pass and looks up names by scanning the pairs in order, without
 * building a table. Names are decoded before they are compared, so an escaped spelling matches
 * too. A malformed escape is not an error: its "%" is kept as a plain character.
 */
#include "AccountServer/Http/UrlEncoded.h"

#include <charconv>

namespace Korvel::AccountServer {
namespace {

// The byte of the two hex digits at `at`; none unless both are hex digits.
std::optional<char> Escaped(std::string_view text, std::size_t at)
{
    if (at + 2 > text.size())
        return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    // from_chars stops at the first character that is no hex digit: "4G" parses as 4 but ends one
    // short, so it is refused.
    if (error != std::errc() || end != text.data() + at + 2)
        return std::nullopt;
    return static_cast<char>(value);
}

}  // namespace

std::string UrlEncoded::Decode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (const auto byte = c == '%' ? Escaped(text, i + 1) : std::nullopt) {
            decoded += *byte;
            // With the loop's own step this passes all of "%2F": from i = 1 in "a%2Fb" to the "b"
            // at 4.
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::optional<std::string> UrlEncoded::Find(std::string_view text, std::string_view name)
{
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        const std::size_t equals = pair.find('=');
        // A name without "=" counts as present with an empty value, as "a" does in "a&b=1".
        if (Decode(pair.substr(0, equals)) == name)
            return equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace Korvel::AccountServer
