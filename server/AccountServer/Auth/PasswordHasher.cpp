/*
 * Hashes and verifies passwords with libsodium. Each hash is a text that carries its own salt and
 * cost settings, so Verify needs nothing else stored beside it.
 */
#include "AccountServer/Auth/PasswordHasher.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

std::string RandomText()
{
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

PasswordHasher::PasswordHasher()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
    // Must follow sodium_init, and costs one full hash at construction. Going through Hash gives
    // the dummy the same cost settings as real hashes.
    dummyHash_ = Hash(RandomText());
}

std::size_t PasswordHasher::MemoryPerHash() { return crypto_pwhash_MEMLIMIT_INTERACTIVE; }

std::string PasswordHasher::Hash(std::string_view password) const
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return hash;
}

bool PasswordHasher::Verify(const std::optional<std::string>& hash, std::string_view password) const
{
    const std::string& checked = hash ? *hash : dummyHash_;
    const bool matches = crypto_pwhash_str_verify(checked.c_str(), password.data(), password.size()) == 0;
    // The missing hash is taken into account only after the verification has run; testing for it
    // earlier would skip the slow step.
    return hash && matches;
}

}  // namespace Korvel::AccountServer
