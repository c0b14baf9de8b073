/*
 * Checks and trims UTF-8 text without changing or copying it. The counting and searching functions
 * share one walk, ForEachCodePoint, which finds each sequence's length from its first byte,
 * decodes it and hands the code point to a callback. The walk stops at the first malformed
 * sequence. CodePointCount reports that as no value, while the two searches answer from the
 * characters seen up to there.
 */
#include "AccountServer/Core/Utf8Text.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace Korvel::AccountServer {
namespace {

// Length of the sequence that starts with `lead`, 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // Leads above 0xF4 would always decode to values beyond U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `text[at]` of `length` bytes; none for overlong forms, surrogates
// and values above U+10FFFF.
std::optional<char32_t> Decode(std::string_view text, std::size_t at, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1)
        return lead;
    // The shift leaves just the lead's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For E2 82 AC the value goes 0x2, 0x82, 0x20AC, the euro sign.
    std::uint32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return std::nullopt;
        value = (value << 6) | (byte & 0x3F);
    }
    // Indexed by length: the least value that needs that many bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong. Length 1 has already returned above.
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return static_cast<char32_t>(value);
}

// Calls `visit` for each code point in order and returns false at the first malformed sequence.
// Visits made before that point are not undone.
template <typename Visit>
bool ForEachCodePoint(std::string_view text, Visit visit)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // Decode reads `length` bytes without a bounds check of its own, so a sequence cut off by
        // the end of the text must be refused here.
        if (length == 0 || at + length > text.size())
            return false;
        const auto codePoint = Decode(text, at, length);
        if (!codePoint)
            return false;
        visit(*codePoint);
        at += length;
    }
    return true;
}

}  // namespace

std::optional<std::size_t> Utf8Text::CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    if (!ForEachCodePoint(text, [&](char32_t) { ++count; }))
        return std::nullopt;
    return count;
}

bool Utf8Text::HasControlCharacter(std::string_view text)
{
    bool found = false;
    ForEachCodePoint(text, [&](char32_t c) {
        // Works on code points, not bytes: byte 0x85 is a control character as U+0085 (C2 85), but
        // an ordinary part of U+0145 (C5 85).
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            found = true;
    });
    return found;
}

bool Utf8Text::HasVisibleCharacter(std::string_view text)
{
    bool visible = false;
    ForEachCodePoint(text, [&](char32_t c) {
        const auto point = static_cast<UChar32>(c);
        if (!u_hasBinaryProperty(point, UCHAR_WHITE_SPACE) && !u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            visible = true;
    });
    return visible;
}

std::string_view Utf8Text::Trim(std::string_view text)
{
    // These are all single bytes below 0x80, which never occur inside a longer UTF-8 sequence, so
    // trimming cannot split a character.
    constexpr std::string_view whitespace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(whitespace);
    // The result views the caller's buffer and must not outlive it. For "  a b " first is 2 and
    // last is 4, giving the three characters "a b".
    return text.substr(first, last - first + 1);
}

}  // namespace Korvel::AccountServer
