/*
 * Derives a form token as the hex HMAC-SHA-256 of the browser's cookie value, under a key loaded
 * once at construction. No record is kept of issued tokens: Verify computes the token again and
 * compares.
 */
#include "AccountServer/Site/CsrfGuard.h"

#include "AccountServer/Auth/SharedKey.h"
#include "AccountServer/Core/Hex.h"

#include <sodium.h>


namespace Korvel::AccountServer {
namespace {

// Gives 32 hex digits, the cookie length SiteController checks for.
constexpr std::size_t CookieBytes = 16;
constexpr const char* KeyName = "site-form-key";

}  // namespace

// The HMAC reads exactly this many bytes from key_, whatever its size.
static_assert(crypto_auth_hmacsha256_KEYBYTES == SharedKey::Bytes().size());

CsrfGuard::CsrfGuard(AccountStore& store) : key_(SharedKey::Load(store, KeyName)) {}

std::string CsrfGuard::NewCookieValue() const
{
    unsigned char bytes[CookieBytes];
    randombytes_buf(bytes, sizeof(bytes));
    return Hex::Encode(bytes, sizeof(bytes));
}

std::string CsrfGuard::TokenFor(std::string_view cookieValue) const
{
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(cookieValue.data()), cookieValue.size(),
        key_.data());
    return Hex::Encode(mac, sizeof(mac));
}

bool CsrfGuard::Verify(std::string_view cookieValue, std::string_view token) const
{
    if (cookieValue.empty())
        return false;
    const std::string expected = TokenFor(cookieValue);
    // sodium_memcmp needs equal lengths, and takes the same time wherever the bytes differ.
    return token.size() == expected.size() && sodium_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Korvel::AccountServer
