/*
 * Makes account ids from random bytes, fixing the bits that mark the GUID's version and variant.
 */
#include "AccountServer/Accounts/AccountIds.h"

#include "Engine/Core/Guid.h"

#include <sodium.h>

#include <array>
#include <cstdint>

namespace Korvel::AccountServer {

std::string AccountIds::New()
{
    std::array<std::uint8_t, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The high half becomes 4, so 0xB7 turns into 0x47.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Engine::Guid(bytes).ToStringD();
}

}  // namespace Korvel::AccountServer
