/*
 * Converts between UTF-8 bytes and code points. Decode does not stop at bad input: it writes one
 * U+FFFD, skips one byte and goes on. Append writes a single code point, and Encode runs it over a
 * sequence.
 */
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Reads the length from the lead byte's high bits. 0 marks a byte that cannot start a sequence,
// such as a continuation byte.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsValid(char32_t c, int length)
{
    // Indexed by length: the smallest code point that needs that many bytes, which refuses
    // overlong forms. C0 80 decodes to 0, below 0x80, and fails.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= minimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        // Catches a sequence cut off by the end of the text before its missing bytes are read.
        if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for length 3 it is 0x0F. E2 82 AC goes 0x2,
        // 0x82, 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok || !IsValid(c, length)) {
            out.push_back(replacement);
            // One byte, not the whole length, so a valid character right after a broken lead is
            // still read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codepoints)
{
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t c : codepoints)
        Append(out, c);
    return out;
}

size_t Utf8::Utf16Length(std::u32string_view codepoints)
{
    size_t length = 0;
    // Code points from 0x10000 up take a surrogate pair.
    for (char32_t c : codepoints)
        length += c >= 0x10000 ? 2 : 1;
    return length;
}

}  // namespace Engine
