#pragma once

#include <cstdint>

namespace Korvel::AccountServer {

// How many register, login and link attempts one identifier and one client address may make
// per window.
struct AttemptPolicy {
    int perIdentifier = 10;
    int perAddress = 100;
    std::int64_t windowSeconds = 15 * 60;
};

}  // namespace Korvel::AccountServer
