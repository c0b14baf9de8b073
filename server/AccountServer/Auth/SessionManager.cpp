/*
 * Opens, checks and ends sessions kept in the store. Open hands out the token and stores its hash,
 * so the later calls hash what the client sends to find the session again. The stored time of last
 * use decides expiry, and Authenticate moves it forward.
 */
#include "AccountServer/Auth/SessionManager.h"

#include "AccountServer/Auth/SessionTokens.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {
namespace {

// Last use is written at most this often, so reading progress does not write on every request;
// the idle lifetime is thereby measured to within this step.
constexpr std::int64_t TouchIntervalSeconds = 60 * 60;

// Malformed, unknown and expired tokens all get this same answer, so the client cannot tell which
// it was.
[[noreturn]] void Refuse() { throw ServiceError(401, std::string(ServiceMessages::InvalidSession)); }

}  // namespace

SessionManager::SessionManager(AccountStore& store, const Clock& clock) : store_(store), clock_(clock) {}

std::string SessionManager::Open(const std::string& accountId)
{
    const std::int64_t now = clock_.NowSeconds();
    // Each sign-in also clears out idle sessions, and the call is not limited to this account.
    store_.DeleteSessionsUnusedSince(now - IdleLifetimeSeconds);
    std::string token = SessionTokens::Generate();
    store_.CreateSession(SessionTokens::Hash(token), accountId, now);
    return token;
}

Account SessionManager::Authenticate(std::string_view token)
{
    // Text of the wrong shape is refused without a store lookup.
    if (!SessionTokens::IsWellFormed(token))
        Refuse();
    const std::string hash = SessionTokens::Hash(token);
    auto session = store_.FindSession(hash);
    if (!session)
        Refuse();
    const std::int64_t now = clock_.NowSeconds();
    // Open clears idle sessions only at sign-ins, so an expired one can still be found here.
    // Exactly 90 days of idleness is still accepted.
    if (now - session->lastUsedAt > IdleLifetimeSeconds) {
        store_.DeleteSession(hash);
        Refuse();
    }
    // With a last use stored at 10:00, a request at 10:59 writes nothing and one at 11:00 does.
    if (now - session->lastUsedAt >= TouchIntervalSeconds)
        store_.TouchSession(hash, now);
    return std::move(session->account);
}

void SessionManager::Close(std::string_view token)
{
    // A malformed token is ignored here, not answered with a 401.
    if (SessionTokens::IsWellFormed(token))
        store_.DeleteSession(SessionTokens::Hash(token));
}

void SessionManager::CloseAll(const std::string& accountId) { store_.DeleteSessionsOf(accountId); }

}  // namespace Korvel::AccountServer
