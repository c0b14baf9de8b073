#pragma once

#include "AccountServer/Auth/AttemptLimiter.h"
#include "AccountServer/Auth/AttemptPolicy.h"
#include "AccountServer/Core/Clock.h"

#include <string>

namespace Korvel::AccountServer {

// The rate limit of credential attempts (register, login, link), per identifier and per
// client address.
class AttemptGuard {
public:
    AttemptGuard(const AttemptPolicy& policy, const Clock& clock);

    // Counts the attempt against both keys; throws ServiceError 429 when either is used up.
    void Check(const std::string& identifierKey, const std::string& clientAddress);

private:
    const Clock& clock_;
    AttemptLimiter byIdentifier_;
    AttemptLimiter byAddress_;
};

}  // namespace Korvel::AccountServer
