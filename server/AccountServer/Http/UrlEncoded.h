#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Query strings and form bodies (application/x-www-form-urlencoded): name=value pairs joined by
// "&", with "+" for a space and %XX escapes.
class UrlEncoded {
public:
    // The decoded value of the first pair named `name`; none when there is no such pair.
    static std::optional<std::string> Find(std::string_view text, std::string_view name);
    static std::string Decode(std::string_view text);
};

}  // namespace Korvel::AccountServer
