#pragma once

#include "AccountServer/Core/Clock.h"
#include "AccountServer/Store/AccountStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Session tokens: issued at sign-in, shown to the client once, stored as hashes, ending after
// 90 days without use or when signed out.
class SessionManager {
public:
    static constexpr std::int64_t IdleLifetimeSeconds = 90LL * 24 * 60 * 60;

    SessionManager(AccountStore& store, const Clock& clock);

    // A new session of the account; returns its token.
    std::string Open(const std::string& accountId);
    // The account of a live session; throws ServiceError 401 otherwise.
    Account Authenticate(std::string_view token);
    void Close(std::string_view token);
    void CloseAll(const std::string& accountId);

private:
    AccountStore& store_;
    const Clock& clock_;
};

}  // namespace Korvel::AccountServer
