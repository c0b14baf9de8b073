#pragma once

#include "AccountServer/Auth/AttemptPolicy.h"
#include "AccountServer/Auth/SharedKey.h"
#include "AccountServer/Core/Clock.h"
#include "AccountServer/Store/AccountStore.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The limits of credential attempts (AttemptPolicy). The counters live in the store, so every
// server process on one database counts together and a restart forgets nothing. Their keys are
// keyed hashes: the store never holds the identifiers and addresses themselves.
class AttemptGuard {
public:
    AttemptGuard(const AttemptPolicy& policy, AccountStore& store, const Clock& clock);

    // Before a password is checked; throws ServiceError 429 (with its Retry-After) when the
    // address, or the identifier from this address, has no attempt left.
    void AdmitPassword(const std::string& identifierKey, const std::string& address);
    void PasswordFailed(const std::string& identifierKey, const std::string& address);
    // The right password: the failures of this identifier from this address are forgotten.
    void PasswordAccepted(const std::string& identifierKey, const std::string& address);
    // Counts a registration, or a game-services code exchange, of the address; throws 429 past
    // its limit.
    void AdmitRegistration(const std::string& address);
    void AdmitCodeExchange(const std::string& address);

private:
    std::string Key(std::string_view kind, std::string_view first, std::string_view second = {}) const;
    // The attempts of the counter's current window (0 when it ended).
    AttemptWindow Current(const std::string& key, std::int64_t now, std::int64_t windowSeconds) const;
    void CountOrRefuse(const std::string& key, int limit, std::int64_t windowSeconds);
    void ForgetOldCounters(std::int64_t now);

    AttemptPolicy policy_;
    AccountStore& store_;
    const Clock& clock_;
    SharedKey::Bytes hashKey_;
    std::atomic<std::int64_t> prunedAt_ = 0;
};

}  // namespace Korvel::AccountServer
