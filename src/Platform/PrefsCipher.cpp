/*
 * Turns logical keys into repeatable hashed names, and values into sealed base64 text that can be
 * opened again. The constructor derives the working keys from the device key once; after that the
 * const methods only read them. A caller first gets the internal name and then passes that same
 * name to both Seal and Open, because it is authenticated together with the value. A name comes
 * out the same on each call, whereas sealing one value twice gives two different texts.
 */
#include "Platform/PrefsCipher.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

// The context and the key ids below decide the derived keys: changing one leaves stored names
// unfindable, or stored values or the key check no longer matching. libsodium reads exactly 8
// context bytes; the extra one holds the literal's terminating zero.
constexpr char derivationContext[crypto_kdf_CONTEXTBYTES + 1] = "wcprefs1";
constexpr uint64_t nameKeyId = 1;
constexpr uint64_t valueKeyId = 2;
constexpr uint64_t checkKeyId = 3;
constexpr std::string_view keyCheckMessage = "wordconnect preference store key check";
constexpr size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToBase64(const std::vector<unsigned char>& bytes)
{
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminating zero
    return text;
}

// The keyed BLAKE2b hash of `message`, in hex.
std::string KeyedHash(std::string_view message, const unsigned char* key, size_t keyLength)
{
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, Bytes(message), message.size(), key, keyLength);
    std::string hex(2 * sizeof hash + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash, sizeof hash);
    hex.pop_back();
    return hex;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text)
{
    // An upper bound, trimmed once the real length is known: 56 characters give 56 / 4 * 3 + 3 =
    // 45 bytes of room, of which a sealed empty value uses 40.
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at the first character it cannot take and still
    // reports success, so the end must be compared too.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace

PrefsCipher::PrefsCipher(const DeviceKey::Bytes& deviceKey)
{
    static_assert(DeviceKey::size == crypto_kdf_KEYBYTES && keySize == crypto_generichash_KEYBYTES &&
                  keySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    // Only a negative result is a failure; a library that was already started returns 1.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), nameKeyId, derivationContext, deviceKey.data());
    crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), valueKeyId, derivationContext, deviceKey.data());
    // Needed only to compute keyCheck_, so it stays local and is wiped as soon as the hash is
    // made.
    std::array<unsigned char, keySize> checkKey{};
    crypto_kdf_derive_from_key(checkKey.data(), checkKey.size(), checkKeyId, derivationContext, deviceKey.data());
    keyCheck_ = KeyedHash(keyCheckMessage, checkKey.data(), checkKey.size());
    sodium_memzero(checkKey.data(), checkKey.size());
}

PrefsCipher::~PrefsCipher()
{
    sodium_memzero(nameKey_.data(), nameKey_.size());
    sodium_memzero(valueKey_.data(), valueKey_.size());
}

std::string PrefsCipher::InternalName(std::string_view key) const
{
    return KeyedHash(key, nameKey_.data(), nameKey_.size());
}

std::string PrefsCipher::Seal(std::string_view value, std::string_view internalName) const
{
    std::vector<unsigned char> sealed(nonceSize + value.size() + tagSize);
    // The nonce must be new for each call, since repeating one under the same key breaks the
    // cipher. It is stored in front, where Open finds it.
    randombytes_buf(sealed.data(), nonceSize);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + nonceSize, &length, Bytes(value), value.size(),
                                               Bytes(internalName), internalName.size(), nullptr, sealed.data(),
                                               valueKey_.data());
    return ToBase64(sealed);
}

std::optional<std::string> PrefsCipher::Open(std::string_view sealed, std::string_view internalName) const
{
    const auto bytes = FromBase64(sealed);
    // Must come before the subtraction below, which would wrap around for shorter input. Exactly
    // 24 + 16 = 40 bytes is a sealed empty value.
    if (!bytes || bytes->size() < nonceSize + tagSize)
        return std::nullopt;
    std::string value(bytes->size() - nonceSize - tagSize, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(value.data()), &length, nullptr,
                                                   bytes->data() + nonceSize, bytes->size() - nonceSize,
                                                   Bytes(internalName), internalName.size(), bytes->data(),
                                                   valueKey_.data()) != 0)
        return std::nullopt;
    return value;
}

}  // namespace Platform
