#pragma once

#include "Platform/DeviceKey.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The protection of the preference store. Two keys derived from the device key: one forms the
// internal names (a keyed BLAKE2b hash of the logical key, in hex), one seals the values with
// XChaCha20-Poly1305, the internal name as associated data, so a value copied to another name fails
// to open. A sealed value is the base64 text of nonce || ciphertext. A third derived key makes the
// key check, a text stored beside the values that tells whether they were sealed under this key.
class PrefsCipher {
public:
    explicit PrefsCipher(const DeviceKey::Bytes& deviceKey);
    ~PrefsCipher();
    PrefsCipher(const PrefsCipher&) = delete;
    PrefsCipher& operator=(const PrefsCipher&) = delete;

    std::string InternalName(std::string_view key) const;
    std::string Seal(std::string_view value, std::string_view internalName) const;
    // The value, or none when the text was not sealed under this name with this key.
    std::optional<std::string> Open(std::string_view sealed, std::string_view internalName) const;
    const std::string& KeyCheck() const { return keyCheck_; }

private:
    static constexpr size_t keySize = 32;
    std::array<unsigned char, keySize> nameKey_{};
    std::array<unsigned char, keySize> valueKey_{};
    std::string keyCheck_;
};

}  // namespace Platform
