#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Text helpers for UTF-16 game text (one char16_t per UTF-16 unit) and UTF-8 at the edges.
class Text {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static std::string ToUtf8(char16_t unit) { return ToUtf8(std::u16string_view(&unit, 1)); }

    // Culture-aware casing in the game's culture (Vietnamese).
    static std::u16string ToUpper(std::u16string_view text);
    static std::u16string ToLower(std::u16string_view text);
    static std::string ToUpper(std::string_view utf8);
    static std::string ToLower(std::string_view utf8);

    // The Unicode letter test of one UTF-16 unit.
    static bool IsLetter(char16_t unit);
    // Empty or only ASCII white space (what an input field left blank holds).
    static bool IsBlank(std::string_view text);
    // Ordinal comparison ignoring case (simple case folding, unit by unit).
    static bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
    // Unicode NFC normalisation.
    static std::u16string NormalizeNfc(std::u16string_view text);
    static bool IsNfc(std::u16string_view text);
    // The lower-case letter with its marks removed (ấ, Ầ and â give a; đ gives d).
    static char16_t BaseLetter(char16_t letter);
};

}  // namespace Engine
