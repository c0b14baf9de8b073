/*
 * Obtains a named key by offering the store a fresh random candidate in hex and then using
 * whatever the store returns.
 */
#include "AccountServer/Auth/SharedKey.h"

#include "AccountServer/Core/Hex.h"

#include <sodium.h>

#include <stdexcept>
#include <string>

namespace Korvel::AccountServer {

SharedKey::Bytes SharedKey::Load(AccountStore& store, std::string_view name)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
    Bytes key;
    randombytes_buf(key.data(), key.size());
    const std::string stored = store.SharedSecret(std::string(name), Hex::Encode(key.data(), key.size()));
    std::size_t length = 0;
    // Decoding overwrites the candidate. The length is checked because shorter valid hex also
    // decodes without error and would leave random candidate bytes at the end; 64 digits fill the
    // 32 bytes.
    if (sodium_hex2bin(key.data(), key.size(), stored.data(), stored.size(), nullptr, &length, nullptr) != 0
        || length != key.size())
        throw std::runtime_error("the stored key " + std::string(name) + " is damaged");
    return key;
}

}  // namespace Korvel::AccountServer
