#pragma once

#include <cstdint>

namespace Korvel::AccountServer {

// The limits of credential attempts, each counted in windows of `windowSeconds`.
struct AttemptPolicy {
    // Wrong passwords for one identifier from one client address.
    int perPair = 10;
    // Wrong passwords (any identifier) and registrations from one client address.
    int perAddress = 100;
    // Wrong passwords for one identifier from all addresses, after which an address that has
    // already failed on it gets one attempt per `slowSeconds` (shared by all such addresses).
    // An address without failures on the identifier still signs in at once.
    int identifierSlowdown = 20;
    std::int64_t slowSeconds = 60;
    // Game-services code exchanges from one client address.
    int codeExchanges = 30;
    std::int64_t windowSeconds = 15 * 60;
};

}  // namespace Korvel::AccountServer
