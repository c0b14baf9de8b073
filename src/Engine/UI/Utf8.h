#pragma once

#include <string>
#include <string_view>

namespace Engine {

// UTF-8 ⇄ code points for text layout (malformed bytes read as U+FFFD).
class Utf8 {
public:
    static std::u32string Decode(std::string_view utf8);
    static void Append(std::string& out, char32_t codepoint);
    static std::string Encode(std::u32string_view codepoints);
    // Length in UTF-16 units, the measure of character limits.
    static size_t Utf16Length(std::u32string_view codepoints);
};

}  // namespace Engine
