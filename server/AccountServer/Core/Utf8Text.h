#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// UTF-8 checks for text that arrives from outside (JSON strings, form fields).
class Utf8Text {
public:
    // Number of code points, or none when the bytes are not valid UTF-8.
    static std::optional<std::size_t> CodePointCount(std::string_view text);
    // True when the text holds a C0/C1 control character or DEL.
    static bool HasControlCharacter(std::string_view text);
    // True when the text has a character that shows: not white space, not a default-ignorable
    // character (zero-width, bidi controls, variation selectors, …).
    static bool HasVisibleCharacter(std::string_view text);
    // Removes ASCII white space at both ends.
    static std::string_view Trim(std::string_view text);
};

}  // namespace Korvel::AccountServer
