#pragma once

#include "AccountServer/Store/Account.h"
#include "AccountServer/Store/DailyLeaderboard.h"
#include "AccountServer/Store/DailyResult.h"
#include "AccountServer/Store/NewAccount.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Korvel::AccountServer {

enum class AttachOutcome { Attached, IdentifierTaken, AlreadyHasCredentials, AccountGone };
enum class JoinOutcome { Joined, AccountGone, SourceHasCredentials, GameServicesClash };

struct SessionLookup {
    Account account;
    std::int64_t lastUsedAt = 0;
};

// One attempt counter: how many attempts its fixed window has seen so far.
struct AttemptWindow {
    std::int64_t start = 0;
    int attempts = 0;
};

// Accounts, sessions, and the state that server processes on one database share (attempt
// counters, secrets). Every operation is atomic and safe to call from many threads; failures of
// the database itself throw StoreError.
class AccountStore {
public:
    // Computes the progress text to store from the stored one; runs inside the write.
    using ProgressChange = std::function<std::string(const std::string& stored)>;
    // Combines the target's progress with the source's.
    using ProgressJoin = std::function<std::string(const std::string& target, const std::string& source)>;
    // Computes the wallet text to store from the stored one; runs inside the write.
    using WalletChange = std::function<std::string(const std::string& stored)>;
    // Combines the target's wallet with the source's.
    using WalletJoin = std::function<std::string(const std::string& target, const std::string& source)>;

    virtual ~AccountStore() = default;

    // False when the identifier key or the game-services id already belongs to an account.
    virtual bool CreateAccount(const NewAccount& account) = 0;
    virtual std::optional<Account> FindById(const std::string& id) = 0;
    virtual std::optional<Account> FindByIdentifierKey(const std::string& identifierKey) = 0;
    virtual std::optional<Account> FindByGameServicesId(const std::string& gameServicesId) = 0;

    // Replaces the progress with change(stored) and raises the revision, both under the row's
    // lock, so concurrent changes apply one after the other. A change that leaves the progress as
    // it was writes nothing and keeps the revision. None when the account is gone.
    virtual std::optional<Account> ChangeProgress(const std::string& accountId, const ProgressChange& change) = 0;

    // Replaces the progress and raises the revision only if the revision is still `revision`;
    // false when another change came first (or the account is gone).
    virtual bool ReplaceProgress(const std::string& accountId, std::int64_t revision, const std::string& progress) = 0;

    // The account's wallet as stored (an account that never sent one holds the empty wallet);
    // none when the account is gone.
    virtual std::optional<std::string> FindWallet(const std::string& accountId) = 0;
    // Replaces the wallet with change(stored) under the row's lock, so concurrent changes apply
    // one after the other; returns the new wallet, none when the account is gone.
    virtual std::optional<std::string> ChangeWallet(const std::string& accountId, const WalletChange& change) = 0;

    // Gives a credential-less account its identifier and password hash.
    virtual AttachOutcome AttachCredentials(const std::string& accountId, const std::string& identifier,
        const std::string& identifierKey, const std::string& passwordHash) = 0;

    // Moves the source account (which must have no credentials) into the target: the target's
    // progress becomes join(target, source) with a raised revision and its wallet
    // joinWallets(target, source), it takes the source's game-services id (which must not clash
    // with its own), the source's sessions now belong to the target, of the two accounts' daily
    // results of a day the better one becomes the target's, and the source is deleted.
    virtual JoinOutcome JoinAccount(const std::string& sourceId, const std::string& targetId, const ProgressJoin& join,
        const WalletJoin& joinWallets) = 0;

    // Keeps the better of the account's stored result of `day` ("YYYY-MM-DD") and `result`: the
    // higher score, then the lower time; an equal result leaves the earlier one in place, so a
    // result sent again changes nothing. None when the account is gone.
    virtual std::optional<DailySubmission> SubmitDailyResult(
        const std::string& accountId, const std::string& day, const DailyResult& result) = 0;
    // The first `limit` places of the day, its number of results, and the standing of `accountId`
    // (none when it is empty or has no result that day), all as of one moment.
    virtual DailyLeaderboard ReadDailyLeaderboard(const std::string& day, int limit, const std::string& accountId) = 0;

    virtual bool SetDisplayName(const std::string& accountId, const std::string& displayName) = 0;
    // Deletes the account with its sessions.
    virtual bool DeleteAccount(const std::string& accountId) = 0;

    virtual void CreateSession(const std::string& tokenHash, const std::string& accountId, std::int64_t now) = 0;
    virtual std::optional<SessionLookup> FindSession(const std::string& tokenHash) = 0;
    virtual void TouchSession(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void DeleteSession(const std::string& tokenHash) = 0;
    virtual void DeleteSessionsOf(const std::string& accountId) = 0;
    virtual void DeleteSessionsUnusedSince(std::int64_t cutoff) = 0;

    // Counts one attempt under `key`: a window older than `windowSeconds` starts afresh at `now`.
    // Returns the window with this attempt counted.
    virtual AttemptWindow CountAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) = 0;
    // The counter as it stands (none when there is none); the caller judges whether it ended.
    virtual std::optional<AttemptWindow> FindAttempts(const std::string& key) = 0;
    virtual void ClearAttempts(const std::string& key) = 0;
    virtual void DeleteAttemptsBefore(std::int64_t cutoff) = 0;

    // The secret stored under `name`; `candidate` becomes it when there is none yet, so every
    // process on the database uses the one the first process made.
    virtual std::string SharedSecret(const std::string& name, const std::string& candidate) = 0;

    // Throws StoreError when the database cannot be reached.
    virtual void Ping() = 0;
};

}  // namespace Korvel::AccountServer
