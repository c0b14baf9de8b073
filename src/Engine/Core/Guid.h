#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A random (version 4) GUID.
    static Guid NewGuid();
    // 32 hex digits, plain or grouped 8-4-4-4-12, optionally in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);
    static bool IsGuid(std::string_view text) { return Parse(text).has_value(); }

    std::string ToStringN() const;  // 32 lower-case digits
    std::string ToStringD() const;  // hyphenated 8-4-4-4-12, lower case
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace Engine
