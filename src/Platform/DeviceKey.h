#pragma once

#include <array>
#include <filesystem>
#include <optional>

namespace Platform {

// The per-device secret of the preference store, in a file of its own readable only by its owner.
class DeviceKey {
public:
    static constexpr size_t size = 32;
    using Bytes = std::array<unsigned char, size>;

    DeviceKey() = delete;

    // The key in `file`; none when there is no such file. Throws std::runtime_error when the file
    // exists but cannot be read or is not a key.
    static std::optional<Bytes> Read(const std::filesystem::path& file);

    // A new random key written to `file`; should another process have made one first, that one.
    static Bytes Create(const std::filesystem::path& file);
};

}  // namespace Platform
