#include "Engine/Core/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {
namespace {

constexpr int maxFloatDigits = 9;  // enough for every float to read back

// A positive decimal number: its significant digits (no trailing zeros) times 10^(exponent - size + 1).
struct Decimal {
    std::string digits;
    int exponent = 0;  // of the first digit
};

// `value` rounded to `precision` significant digits.
Decimal Rounded(float value, int precision)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    const std::string_view all(text);
    const size_t e = all.find('e');
    Decimal decimal;
    for (const char c : all.substr(0, e)) {
        if (c != '.')
            decimal.digits += c;
    }
    decimal.exponent = std::atoi(text + e + 1);
    return decimal;
}

// `whole` times 10^scale, its trailing zeros moved into the exponent.
Decimal FromWhole(uint64_t whole, int scale)
{
    Decimal decimal;
    decimal.digits = std::to_string(whole);
    decimal.exponent = scale + static_cast<int>(decimal.digits.size()) - 1;
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string DecimalText(const Decimal& decimal)
{
    return decimal.digits + "e" + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
}

bool ReadsBackAs(const Decimal& decimal, float value) { return std::strtof(DecimalText(decimal).c_str(), nullptr) == value; }

// The fewest significant digits that read back as `value` (positive, finite); among those, the
// nearest to it. The correctly rounded digits are the nearest (C's printf rounds ties to even, as
// the library does); near a power of two the interval that reads back is lopsided, so they can miss it
// while a neighbour is inside, and then that neighbour is the only candidate of its length.
Decimal Shortest(float value)
{
    for (int precision = 1; precision <= maxFloatDigits; ++precision) {
        const Decimal rounded = Rounded(value, precision);
        const uint64_t whole = std::stoull(rounded.digits);
        const int scale = rounded.exponent - precision + 1;
        for (const int64_t step : {0, -1, 1}) {
            if (static_cast<int64_t>(whole) + step <= 0)
                continue;
            Decimal candidate = FromWhole(whole + step, scale);
            if (static_cast<int>(candidate.digits.size()) <= precision && ReadsBackAs(candidate, value))
                return candidate;
        }
    }
    return Rounded(value, maxFloatDigits);
}

std::string Scientific(const Decimal& decimal)
{
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1)
        text += "." + decimal.digits.substr(1);
    const int magnitude = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return text;
}

// A whole number is written with all of its digits, which are as many as the shortest ones padded
// with zeros and nearer (exact).
std::string Fixed(const Decimal& decimal, float value)
{
    const int size = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= size - 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    if (decimal.exponent >= 0)
        return decimal.digits.substr(0, decimal.exponent + 1) + "." + decimal.digits.substr(decimal.exponent + 1);
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
}

std::string ShortestText(float value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0.0f)
        return sign + "0";
    const Decimal decimal = Shortest(std::abs(value));
    std::string fixed = Fixed(decimal, std::abs(value));
    std::string scientific = Scientific(decimal);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(const char* first, const char* last, std::string_view word)
{
    if (last - first < static_cast<std::ptrdiff_t>(word.size()))
        return false;
    return std::equal(word.begin(), word.end(), first, [](char w, char c) { return w == (c | 0x20); });
}

// The end of the number that starts at `first` in general format, or `first` when there is none;
// `special` tells infinity and NaN, `nonzero` whether a digit other than 0 came before the exponent.
const char* EndOfNumber(const char* first, const char* last, bool& special, bool& nonzero)
{
    const char* p = first;
    if (p < last && *p == '-')
        ++p;
    if (StartsWithWord(p, last, "inf")) {
        special = true;
        return p + (StartsWithWord(p, last, "infinity") ? 8 : 3);
    }
    if (StartsWithWord(p, last, "nan")) {
        special = true;
        p += 3;
        const char* q = p;
        if (q < last && *q == '(') {
            for (++q; q < last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_'); ++q) {
            }
            if (q < last && *q == ')')
                return q + 1;
        }
        return p;
    }
    int digits = 0;
    for (; p < last && IsDigit(*p); ++p, ++digits)
        nonzero = nonzero || *p != '0';
    if (p < last && *p == '.') {
        for (++p; p < last && IsDigit(*p); ++p, ++digits)
            nonzero = nonzero || *p != '0';
    }
    if (digits == 0)
        return first;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-'))
            ++q;
        if (q < last && IsDigit(*q)) {
            while (q < last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    return p;
}

template <class Number, class Read>
std::from_chars_result PortableRead(const char* first, const char* last, Number& value, Read read)
{
    bool special = false;
    bool nonzero = false;
    const char* end = EndOfNumber(first, last, special, nonzero);
    if (end == first)
        return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const Number read_value = read(text.c_str());
    const bool overflow = !special && std::isinf(read_value);
    const bool underflow = errno == ERANGE && read_value == 0 && nonzero;
    if (overflow || underflow)
        return {end, std::errc::result_out_of_range};
    value = read_value;
    return {end, std::errc()};
}

}  // namespace

std::string FloatChars::ToString(float value)
{
    char text[32];
    return std::string(text, ToChars(text, text + sizeof text, value).ptr);
}

std::to_chars_result FloatChars::PortableToChars(char* first, char* last, float value)
{
    const std::string text = ShortestText(value);
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

std::from_chars_result FloatChars::PortableFromChars(const char* first, const char* last, double& value)
{
    return PortableRead(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::from_chars_result FloatChars::PortableFromChars(const char* first, const char* last, float& value)
{
    return PortableRead(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

// libstdc++ announces both directions for floating point with __cpp_lib_to_chars; libc++ 13 has neither.
#if defined(__cpp_lib_to_chars)
std::to_chars_result FloatChars::ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value);
}

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& value)
{
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result FloatChars::ToChars(char* first, char* last, float value) { return PortableToChars(first, last, value); }

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, double& value)
{
    return PortableFromChars(first, last, value);
}

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& value)
{
    return PortableFromChars(first, last, value);
}
#endif

}  // namespace Engine
