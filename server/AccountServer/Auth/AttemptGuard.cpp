#include "AccountServer/Auth/AttemptGuard.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

#include <algorithm>

namespace Korvel::AccountServer {

AttemptGuard::AttemptGuard(const AttemptPolicy& policy, const Clock& clock)
    : clock_(clock),
      byIdentifier_(policy.perIdentifier, policy.windowSeconds),
      byAddress_(policy.perAddress, policy.windowSeconds)
{
}

void AttemptGuard::Check(const std::string& identifierKey, const std::string& clientAddress)
{
    const std::int64_t now = clock_.NowSeconds();
    const std::int64_t identifierWait = byIdentifier_.Attempt(identifierKey, now);
    const std::int64_t addressWait = byAddress_.Attempt(clientAddress, now);
    if (identifierWait > 0 || addressWait > 0)
        throw ServiceError(429, std::string(ServiceMessages::TooManyAttempts), std::max(identifierWait, addressWait));
}

}  // namespace Korvel::AccountServer
