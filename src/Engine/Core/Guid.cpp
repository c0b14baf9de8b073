/*
 * Generates, parses and prints 128-bit identifiers. Parsing picks a layout by length, strips
 * brackets and hyphens, and ends in one routine that turns 32 hex digits into 16 bytes in text
 * order; malformed input gives an empty optional. Printing reverses this, so either printed form
 * parses back to an equal value.
 */
#include "Engine/Core/Guid.h"

#include <random>

namespace Engine {
namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Guid> ParseDigits(std::string_view digits)
{
    if (digits.size() != 32)
        return std::nullopt;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        // The first digit is the high half: "4f" gives 4 * 16 + 15 = 79.
        const int hi = HexValue(digits[2 * i]);
        const int lo = HexValue(digits[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Guid(bytes);
}

std::optional<Guid> ParseHyphenated(std::string_view text)
{
    if (text.size() != 36)
        return std::nullopt;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
        // Rejects both a missing hyphen at a slot and a stray one elsewhere.
        if (hyphenSlot != (text[i] == '-'))
            return std::nullopt;
        if (!hyphenSlot)
            digits.push_back(text[i]);
    }
    return ParseDigits(digits);
}

}  // namespace

Guid Guid::NewGuid()
{
    // One engine per thread, so concurrent callers need no lock.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; i += 8) {
        const uint64_t value = engine();
        for (size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<uint8_t>(value >> (8 * j));
    }
    // Only the high half changes: 0xA7 becomes 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Fixes the top two bits to binary 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() == 32)
        return ParseDigits(text);
    if (text.size() == 36)
        return ParseHyphenated(text);
    if (text.size() == 38) {
        // The pair must match, and it is accepted only around the hyphenated form; 32 digits in
        // braces have length 34 and fail.
        const bool braces = text.front() == '{' && text.back() == '}';
        const bool parentheses = text.front() == '(' && text.back() == ')';
        if (braces || parentheses)
            return ParseHyphenated(text.substr(1, 36));
    }
    return std::nullopt;
}

std::string Guid::ToStringN() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : bytes_) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

std::string Guid::ToStringD() const
{
    const std::string n = ToStringN();
    return n.substr(0, 8) + '-' + n.substr(8, 4) + '-' + n.substr(12, 4) + '-' + n.substr(16, 4) + '-' + n.substr(20);
}

}  // namespace Engine
