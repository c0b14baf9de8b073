#include "AccountServer/Site/CsrfGuard.h"

#include <sodium.h>

#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

constexpr std::size_t CookieBytes = 16;
constexpr const char* KeyName = "site-form-key";

std::string Hex(const unsigned char* bytes, std::size_t size)
{
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

CsrfGuard::CsrfGuard(AccountStore& store)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
    crypto_auth_hmacsha256_keygen(key_.data());
    const std::string stored = store.SharedSecret(KeyName, Hex(key_.data(), key_.size()));
    std::size_t length = 0;
    if (sodium_hex2bin(key_.data(), key_.size(), stored.data(), stored.size(), nullptr, &length, nullptr) != 0
        || length != key_.size())
        throw std::runtime_error("the stored form key is damaged");
}

std::string CsrfGuard::NewCookieValue() const
{
    unsigned char bytes[CookieBytes];
    randombytes_buf(bytes, sizeof(bytes));
    return Hex(bytes, sizeof(bytes));
}

std::string CsrfGuard::TokenFor(std::string_view cookieValue) const
{
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(cookieValue.data()), cookieValue.size(),
        key_.data());
    return Hex(mac, sizeof(mac));
}

bool CsrfGuard::Verify(std::string_view cookieValue, std::string_view token) const
{
    if (cookieValue.empty())
        return false;
    const std::string expected = TokenFor(cookieValue);
    return token.size() == expected.size() && sodium_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Korvel::AccountServer
