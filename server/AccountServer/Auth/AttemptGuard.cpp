/*
 * Decides whether a credential attempt may go on, using windowed counters in the store, and throws
 * 429 when it may not. A password sign-in takes two steps: AdmitPassword before the check, then
 * PasswordFailed or PasswordAccepted with its outcome. Registrations and code exchanges are
 * instead counted on admission, whatever becomes of them. Wrong passwords and registrations raise
 * the same "address" counter, so each uses up the other's allowance.
 */
#include "AccountServer/Auth/AttemptGuard.h"

#include "AccountServer/Core/Hex.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

#include <sodium.h>

#include <algorithm>

namespace Korvel::AccountServer {
namespace {

constexpr const char* HashKeyName = "attempt-counter-key";
// Ended windows are deleted this often (by whichever process counts first after it).
constexpr std::int64_t PruneIntervalSeconds = 10 * 60;

[[noreturn]] void Refuse(std::int64_t retryAfterSeconds)
{
    // The client is told to wait at least one second, even if the remainder works out as zero or
    // less.
    throw ServiceError(429, std::string(ServiceMessages::TooManyAttempts), std::max<std::int64_t>(1, retryAfterSeconds));
}

}  // namespace

static_assert(crypto_generichash_KEYBYTES == SharedKey::Bytes().size());

AttemptGuard::AttemptGuard(const AttemptPolicy& policy, AccountStore& store, const Clock& clock)
    : policy_(policy), store_(store), clock_(clock), hashKey_(SharedKey::Load(store, HashKeyName))
{
}

std::string AttemptGuard::Key(std::string_view kind, std::string_view first, std::string_view second) const
{
    // The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise give
    // the same key.
    const std::string text = std::string(first) + '\n' + std::string(second);
    unsigned char digest[16];
    crypto_generichash(digest, sizeof(digest), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
        hashKey_.data(), hashKey_.size());
    // The kind stays readable in front of the hash and gives one address separate counters, such
    // as "address" and "code".
    return std::string(kind) + ":" + Hex::Encode(digest, sizeof(digest));
}

AttemptWindow AttemptGuard::Current(const std::string& key, std::int64_t now, std::int64_t windowSeconds) const
{
    const auto window = store_.FindAttempts(key);
    // The end of a window is exclusive: one of 900 seconds started at 1000 is over at 1900. A
    // missing or ended window reads as zero attempts, and nothing is written.
    if (!window || window->start + windowSeconds <= now)
        return AttemptWindow{now, 0};
    return *window;
}

void AttemptGuard::AdmitPassword(const std::string& identifierKey, const std::string& address)
{
    const std::int64_t now = clock_.NowSeconds();
    const std::int64_t window = policy_.windowSeconds;
    const AttemptWindow fromAddress = Current(Key("address", address), now, window);
    // For a window of 900 seconds started at 1000, a refusal at 1600 asks for a wait of 300
    // seconds.
    if (fromAddress.attempts >= policy_.perAddress)
        Refuse(fromAddress.start + window - now);
    const AttemptWindow pair = Current(Key("pair", identifierKey, address), now, window);
    if (pair.attempts >= policy_.perPair)
        Refuse(pair.start + window - now);
    // Failures made from other addresses must not hold up an address that has none of its own on
    // this identifier.
    if (pair.attempts == 0)
        return;
    const AttemptWindow identifier = Current(Key("identifier", identifierKey), now, window);
    if (identifier.attempts < policy_.identifierSlowdown)
        return;
    // Unlike the counters above, this one is raised on admission, and its key leaves out the
    // address. With 60 slow seconds, a first attempt at 1000 passes and a second at 1020 is told
    // to wait 40 seconds.
    const AttemptWindow slow = store_.CountAttempt(Key("slow", identifierKey), now, policy_.slowSeconds);
    if (slow.attempts > 1)
        Refuse(slow.start + policy_.slowSeconds - now);
}

void AttemptGuard::PasswordFailed(const std::string& identifierKey, const std::string& address)
{
    const std::int64_t now = clock_.NowSeconds();
    const std::int64_t window = policy_.windowSeconds;
    store_.CountAttempt(Key("pair", identifierKey, address), now, window);
    store_.CountAttempt(Key("identifier", identifierKey), now, window);
    store_.CountAttempt(Key("address", address), now, window);
    ForgetOldCounters(now);
}

void AttemptGuard::PasswordAccepted(const std::string& identifierKey, const std::string& address)
{
    // The identifier and address counters stay as they are, so one success does not wipe out
    // failures made elsewhere or on other identifiers.
    store_.ClearAttempts(Key("pair", identifierKey, address));
}

void AttemptGuard::AdmitRegistration(const std::string& address)
{
    CountOrRefuse(Key("address", address), policy_.perAddress, policy_.windowSeconds);
}

void AttemptGuard::AdmitCodeExchange(const std::string& address)
{
    CountOrRefuse(Key("code", address), policy_.codeExchanges, policy_.windowSeconds);
}

void AttemptGuard::CountOrRefuse(const std::string& key, int limit, std::int64_t windowSeconds)
{
    const std::int64_t now = clock_.NowSeconds();
    // The attempt is counted first and judged by the total that comes back: a limit of 30 admits
    // the 30th and refuses the 31st.
    const AttemptWindow window = store_.CountAttempt(key, now, windowSeconds);
    ForgetOldCounters(now);
    if (window.attempts > limit)
        Refuse(window.start + windowSeconds - now);
}

void AttemptGuard::ForgetOldCounters(std::int64_t now)
{
    std::int64_t last = prunedAt_;
    // When several threads find the interval over, only the one whose exchange succeeds goes on to
    // delete. As prunedAt_ starts at 0, the first count after start-up prunes too.
    if (now - last < PruneIntervalSeconds || !prunedAt_.compare_exchange_strong(last, now))
        return;
    // Going back by the longer of the two windows keeps counters of either length until they have
    // ended.
    store_.DeleteAttemptsBefore(now - std::max(policy_.windowSeconds, policy_.slowSeconds));
}

}  // namespace Korvel::AccountServer
