#pragma once

#include "AccountServer/Accounts/Credentials.h"
#include "AccountServer/Accounts/SessionGrant.h"
#include "AccountServer/Auth/AttemptGuard.h"
#include "AccountServer/Auth/PasswordHasher.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/GameServices/GameServicesProvider.h"
#include "AccountServer/Store/AccountStore.h"

#include <string>

namespace Korvel::AccountServer {

// The ways into an account: registration, password login, linking credentials to the account
// in use, and the game-services code exchange. Each success opens a new session. Refusals
// throw ServiceError.
class SignInService {
public:
    // `provider` may be null: game-services sign-in is then switched off.
    SignInService(AccountStore& store, SessionManager& sessions, PasswordHasher& hasher, AttemptGuard& attempts,
        GameServicesProvider* provider, const Clock& clock);

    SessionGrant Register(const Credentials& credentials, const std::string& displayName,
        const std::string& clientAddress);
    SessionGrant Login(const Credentials& credentials, const std::string& clientAddress);
    // Free identifier: the credentials join `current`. Identifier of another account with the
    // right password: `current` joins that account (progress merged, sessions moved).
    SessionGrant Link(const Account& current, const Credentials& credentials, const std::string& clientAddress);
    SessionGrant SignInWithGameServices(const std::string& code, const std::string& clientAddress);

private:
    SessionGrant Grant(const std::string& accountId);
    SessionGrant AttachTo(const Account& current, const std::string& identifier, const std::string& identifierKey,
        const std::string& password);
    SessionGrant JoinInto(const Account& current, const Account& owner);
    // Throws 401 unless `account` exists and has this password; counts the outcome.
    void RequirePassword(const std::optional<Account>& account, const std::string& password,
        const std::string& identifierKey, const std::string& clientAddress);
    std::optional<Account> FindByIdentifier(const std::string& identifier);
    Account FindOrCreatePlayer(const GameServicesPlayer& player);

    AccountStore& store_;
    SessionManager& sessions_;
    PasswordHasher& hasher_;
    AttemptGuard& attempts_;
    GameServicesProvider* provider_;
    const Clock& clock_;
};

}  // namespace Korvel::AccountServer
