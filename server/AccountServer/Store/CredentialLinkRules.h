#pragma once

#include "AccountServer/Store/Account.h"
#include "AccountServer/Store/AccountStore.h"

#include <optional>

namespace Korvel::AccountServer {

// What refuses a credential attach or an account join, whichever database holds the rows; each
// store reads the rows inside its transaction and asks here before it writes.
class CredentialLinkRules {
public:
    CredentialLinkRules() = delete;

    // None when the account may take password credentials.
    static std::optional<AttachOutcome> RefuseAttach(const std::optional<Account>& account);
    // None when `source` may join `target`.
    static std::optional<JoinOutcome> RefuseJoin(const std::optional<Account>& source, const std::optional<Account>& target);
};

}  // namespace Korvel::AccountServer
