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

    // The key in `file`; none when there is no such file. A file that group or others may read is
    // made owner-only first, with a warning. Throws StorageFault::Error when the file cannot be read
    // or made owner-only, std::runtime_error when it is not a key.
    static std::optional<Bytes> Read(const std::filesystem::path& file);

    // A new random key, not yet kept anywhere.
    static Bytes Generate();
    // Writes `key` to `file` and returns it; should another process have made a key first, that one.
    // Throws StorageFault::Error when it cannot be written.
    static Bytes Keep(const std::filesystem::path& file, const Bytes& key);

private:
    static void RestrictToOwner(int descriptor, const std::filesystem::path& file);
};

}  // namespace Platform
