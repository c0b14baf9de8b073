#pragma once

#include <charconv>
#include <string>

namespace Engine {

// Floating-point std::to_chars / std::from_chars where the standard library has them, and a
// portable equivalent built on the C library where it does not (libc++ 13, as the browser build's
// compiler ships). The equivalent is always compiled, so tests compare it with the library's own.
class FloatChars {
public:
    FloatChars() = delete;

    // The shortest text that reads back as `value`, fixed or scientific, whichever is shorter
    // (fixed on a tie), as std::to_chars(first, last, value) writes it.
    static std::to_chars_result ToChars(char* first, char* last, float value);
    // The same text as a string.
    static std::string ToString(float value);
    // Reads a number in std::chars_format::general (no leading '+' or space; "inf" and "nan"
    // too), as std::from_chars does: `value` is left alone unless the result is errc().
    static std::from_chars_result FromChars(const char* first, const char* last, double& value);
    static std::from_chars_result FromChars(const char* first, const char* last, float& value);

    static std::to_chars_result PortableToChars(char* first, char* last, float value);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);
};

}  // namespace Engine
