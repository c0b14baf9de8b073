/*
 * Runs the portable float printer and reader next to std::to_chars and std::from_chars and demands
 * the same text, error code, stop position and bits. Edge floats and seeded random floats feed the
 * printers; the printed texts, joined by a list of awkward strings, feed the readers. The last
 * test turns to ToChars and FromChars and checks that reading back a printed finite float restores
 * its exact bits.
 */
#include "Engine/Core/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using Engine::FloatChars;

namespace {

// The standard library's floating-point charconv is the reference the portable code must match.
std::string LibraryText(float value)
{
    char text[64];
    // to_chars writes no terminating zero, so the string has to be cut at the returned end
    // pointer.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string PortableText(float value)
{
    char text[64];
    const auto result = FloatChars::PortableToChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

// Floats where shortest printing goes wrong first: the edges of the range, every power of two (the
// interval that reads back is lopsided there) and the floats next to powers of ten.
std::vector<float> EdgeFloats()
{
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal rounds to 16777216, so that
    // value appears twice.
    std::vector<float> values{0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.0f / 3.0f, 100.0f, 1e20f, 1e-5f, 1e-4f, 123456790.0f,
        0.33333334f, 16777216.0f, 16777217.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // 2^-149 is the smallest denormal and 2^127 the largest power of two a float holds. The gap
    // below a normal power of two is half the gap above it, hence both neighbours are added.
    for (int exponent = -149; exponent <= 127; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        values.insert(values.end(), {power, std::nextafter(power, 0.0f), std::nextafter(power, INFINITY)});
    }
    for (int exponent = -45; exponent <= 38; ++exponent) {
        // 1e-45 reads as the smallest denormal; the next step down gives 0, and nextafter(0, 0)
        // stays at 0, so the walk needs no guard at the bottom.
        float near = std::strtof(("1e" + std::to_string(exponent)).c_str(), nullptr);
        for (int step = 0; step < 3; ++step, near = std::nextafter(near, 0.0f))
            values.push_back(near);
    }
    return values;
}

std::vector<float> RandomFloats(size_t count)
{
    // The fixed seed makes a failure repeatable, as the standard prescribes the output of mt19937.
    std::mt19937 random(20240527);
    std::vector<float> values;
    while (values.size() < count) {
        // Random bits spread the values over the exponents, where a uniform range would hardly
        // touch small numbers. About 1 in 256 patterns is an infinity or NaN and is drawn again.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

TEST(FloatCharsTest, PortableShortestTextMatchesTheLibrary)
{
    for (const float value : EdgeFloats())
        EXPECT_EQ(PortableText(value), LibraryText(value)) << std::bit_cast<uint32_t>(value);
    // ASSERT stops at the first mismatch, so a broken printer does not report 50000 failures.
    for (const float value : RandomFloats(50000))
        ASSERT_EQ(PortableText(value), LibraryText(value)) << std::bit_cast<uint32_t>(value);
}

TEST(FloatCharsTest, PortableTextThatDoesNotFitIsRefused)
{
    // The shortest text, 0.33333334, needs ten characters. On refusal the pointer must be the end
    // of the buffer, as with std::to_chars.
    char text[4];
    const auto result = FloatChars::PortableToChars(text, text + sizeof text, 0.33333334f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

template <class Number>
auto Bits(Number value)
{
    // Comparing bits tells -0 from 0, which == treats as equal.
    return std::bit_cast<std::conditional_t<sizeof(Number) == 4, uint32_t, uint64_t>>(value);
}

template <class Number>
void ExpectSameRead(const std::string& text)
{
    // A failed std::from_chars leaves its output alone. Starting both outputs at 42 shows whether
    // the portable reader does the same.
    const Number untouched = 42;
    Number library = untouched;
    Number portable = untouched;
    const auto expected = std::from_chars(text.data(), text.data() + text.size(), library);
    const auto actual = FloatChars::PortableFromChars(text.data(), text.data() + text.size(), portable);
    EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
    EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
    // NaN payloads may differ between the readers, so just the sign is compared.
    if (std::isnan(library))
        EXPECT_TRUE(std::isnan(portable) && std::signbit(portable) == std::signbit(library)) << '"' << text << '"';
    else
        EXPECT_EQ(Bits(portable), Bits(library)) << '"' << text << '"';
}

TEST(FloatCharsTest, PortableReadingMatchesTheLibrary)
{
    // Several texts are valid only in part: "1e+" reads as 1 and stops before the e, "0x10" reads
    // as 0 and stops at the x. 1e-46 is too small for float but fine for double, and 3.4028236e38
    // lies just past the point where rounding to float overflows.
    const std::vector<std::string> texts{"0", "-0", "1.5", ".5", "5.", ".", "-.5e1", "1e10", "1E-3", "1e", "1e+",
        "1e+x", "-", "+1", " 1", "", "abc", "0x10", "1.5xyz", "007", "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000001", "inf", "-Infinity", "infin", "INF", "nan", "-nan",
        "nan(123)", "nan(", "1e400", "-1e400", "1e-400", "4.9e-324", "1e-46", "3.4028236e38", "1.17549435e-38"};
    for (const std::string& text : texts) {
        ExpectSameRead<double>(text);
        ExpectSameRead<float>(text);
    }
    for (const float value : RandomFloats(2000)) {
        ExpectSameRead<double>(LibraryText(value));
        ExpectSameRead<float>(LibraryText(value));
    }
}

TEST(FloatCharsTest, TheChosenFunctionsRoundTripEveryFloatTheGameWrites)
{
    for (const float value : EdgeFloats()) {
        if (!std::isfinite(value))
            continue;
        char text[64];
        const auto printed = FloatChars::ToChars(text, text + sizeof text, value);
        float read = 0.0f;
        const auto parsed = FloatChars::FromChars(text, printed.ptr, read);
        ASSERT_EQ(parsed.ec, std::errc());
        EXPECT_EQ(parsed.ptr, printed.ptr);
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << std::string(text, printed.ptr);
    }
}

}  // namespace
