/*
 * Makes session tokens, hashes them for the store and tests their shape. Generate and IsWellFormed
 * share EncodedLength and must agree on the alphabet of Variant, or issued tokens would be
 * refused. Hash uses no salt, so a token gives the same digest each time and can serve as a lookup
 * key.
 */
#include "AccountServer/Auth/SessionTokens.h"

#include "AccountServer/Core/Hex.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr int Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void EnsureSodium()
{
    // Runs once, even with several threads calling. A failure is remembered, so later calls throw
    // as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium failed to initialise");
}

// The macro counts the terminating null, hence the subtraction: 32 bytes give 43 characters.
std::size_t EncodedLength() { return sodium_base64_ENCODED_LEN(TokenBytes, Variant) - 1; }

}  // namespace

std::string SessionTokens::Generate()
{
    EnsureSodium();
    std::array<unsigned char, TokenBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The extra character holds the null that libsodium writes; pop_back removes it again.
    std::string token(EncodedLength() + 1, '\0');
    sodium_bin2base64(token.data(), token.size(), bytes.data(), bytes.size(), Variant);
    // Wipes the raw bytes from the stack, leaving the encoded token as the copy to hand out.
    sodium_memzero(bytes.data(), bytes.size());
    token.pop_back();
    return token;
}

std::string SessionTokens::Hash(std::string_view token)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return Hex::Encode(digest.data(), digest.size());
}

bool SessionTokens::IsWellFormed(std::string_view token)
{
    return token.size() == EncodedLength() && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace Korvel::AccountServer
