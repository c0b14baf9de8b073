/*
 * Each way in checks its input, asks the attempt guard for admission, finds or creates an account
 * and ends in Grant, which opens the session. Link goes further than a login: AttachTo serves an
 * identifier nobody owns, and JoinInto one that belongs to another account. Lookups made here can
 * be outdated by the time of a write, so the store's own outcome decides conflicts, and Fail turns
 * it into a ServiceError. The collaborators are held by reference or pointer and must outlive the
 * service.
 */
#include "AccountServer/Accounts/SignInService.h"

#include "AccountServer/Accounts/AccountIds.h"
#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Accounts/CloudWallet.h"
#include "AccountServer/Auth/CredentialRules.h"
#include "AccountServer/Core/IdentifierKey.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

constexpr std::string_view DefaultPlayerName = "Người chơi";
constexpr std::string_view CodeField = "code";
constexpr std::size_t MaxCodeLength = 4096;

[[noreturn]] void Fail(int status, std::string_view message) { throw ServiceError(status, std::string(message)); }

// A provider's name that breaks the naming rules must not block the sign-in, so the default name
// replaces it. Register, in contrast, lets the same refusal reach the caller.
std::string PlayerDisplayName(const GameServicesPlayer& player)
{
    try {
        return CredentialRules::DisplayName(player.displayName);
    } catch (const ServiceError&) {
        return std::string(DefaultPlayerName);
    }
}

}  // namespace

SignInService::SignInService(AccountStore& store, SessionManager& sessions, PasswordHasher& hasher,
    AttemptGuard& attempts, GameServicesProvider* provider, const Clock& clock)
    : store_(store), sessions_(sessions), hasher_(hasher), attempts_(attempts), provider_(provider), clock_(clock)
{
}

SessionGrant SignInService::Register(const Credentials& credentials, const std::string& displayName,
    const std::string& clientAddress)
{
    const std::string identifier = CredentialRules::Identifier(credentials.identifier);
    CredentialRules::CheckNewPassword(credentials.password);
    const std::string name = CredentialRules::DisplayName(displayName);
    const std::string key = IdentifierKey::Of(identifier);
    // Admission comes after the input checks, so a malformed registration is refused before the
    // guard is asked, and before the lookup and the hashing.
    attempts_.AdmitRegistration(clientAddress);
    // Answers a taken identifier before the password is hashed. It does not reserve the
    // identifier: the result of CreateAccount below still has to be checked, as another request
    // may register it in between.
    if (FindByIdentifier(identifier))
        Fail(409, ServiceMessages::IdentifierTaken);
    NewAccount account;
    account.id = AccountIds::New();
    account.displayName = name;
    account.identifier = identifier;
    account.identifierKey = key;
    account.passwordHash = hasher_.Hash(credentials.password);
    account.progress = CloudProgress::Empty();
    account.createdAt = clock_.NowSeconds();
    if (!store_.CreateAccount(account))
        Fail(409, ServiceMessages::IdentifierTaken);
    return Grant(account.id);
}

SessionGrant SignInService::Login(const Credentials& credentials, const std::string& clientAddress)
{
    const std::string identifier = CredentialRules::Identifier(credentials.identifier);
    CredentialRules::CheckPassword(credentials.password);
    const std::string key = IdentifierKey::Of(identifier);
    // The guard is asked under the folded key, the same one RequirePassword reports the outcome
    // with, so admission and counting refer to the same identifier.
    attempts_.AdmitPassword(key, clientAddress);
    const auto account = FindByIdentifier(identifier);
    RequirePassword(account, credentials.password, key, clientAddress);
    // Dereferencing is valid only because RequirePassword throws for a missing account.
    return Grant(account->id);
}

SessionGrant SignInService::Link(const Account& current, const Credentials& credentials,
    const std::string& clientAddress)
{
    const std::string identifier = CredentialRules::Identifier(credentials.identifier);
    CredentialRules::CheckPassword(credentials.password);
    const std::string key = IdentifierKey::Of(identifier);
    attempts_.AdmitPassword(key, clientAddress);
    const auto owner = FindByIdentifier(identifier);
    // With no owner there is no password to verify; the one sent becomes the password of the
    // current account.
    if (!owner)
        return AttachTo(current, identifier, key, credentials.password);
    RequirePassword(owner, credentials.password, key, clientAddress);
    // Linking an account to its own identifier changes nothing and just opens another session.
    if (owner->id == current.id)
        return Grant(current.id);
    return JoinInto(current, *owner);
}

SessionGrant SignInService::SignInWithGameServices(const std::string& code, const std::string& clientAddress)
{
    if (code.empty())
        Fail(400, ServiceMessages::FieldEmpty(CodeField));
    // A code of exactly 4096 bytes still passes; 4097 is refused.
    if (code.size() > MaxCodeLength)
        Fail(400, ServiceMessages::FieldTooLong(CodeField, MaxCodeLength));
    if (!provider_)
        Fail(503, ServiceMessages::GameServicesDisabled);
    // The exchange is admitted only once the code's size is acceptable and a provider exists, so
    // those refusals never reach the guard or the provider.
    attempts_.AdmitCodeExchange(clientAddress);
    const GameServicesOutcome outcome = provider_->Exchange(code);
    if (std::holds_alternative<GameServicesRejected>(outcome))
        Fail(401, ServiceMessages::GameServicesRejected);
    if (std::holds_alternative<GameServicesUnavailable>(outcome))
        Fail(502, ServiceMessages::GameServicesUnavailable);
    // The two failure alternatives have thrown by now, which leaves the player as the one std::get
    // expects.
    return Grant(FindOrCreatePlayer(std::get<GameServicesPlayer>(outcome)).id);
}

// Reads the account again instead of taking it from the caller, so the reply shows what an attach
// or a join has just changed. An account that has disappeared meanwhile gives 401.
SessionGrant SignInService::Grant(const std::string& accountId)
{
    std::string token = sessions_.Open(accountId);
    auto account = store_.FindById(accountId);
    if (!account)
        Fail(401, ServiceMessages::InvalidSession);
    return SessionGrant{std::move(token), std::move(*account)};
}

SessionGrant SignInService::AttachTo(const Account& current, const std::string& identifier,
    const std::string& identifierKey, const std::string& password)
{
    if (current.KorvelLinked())
        Fail(409, ServiceMessages::AlreadyHasCredentials);
    // Link ran only the check for existing passwords, because it could not yet know that this one
    // would be stored as new.
    CredentialRules::CheckNewPassword(password);
    // Fail does not return, so the refusing cases cannot fall through to the next. AccountGone
    // leaves the switch and meets the 401 below, as would a value no case names.
    switch (store_.AttachCredentials(current.id, identifier, identifierKey, hasher_.Hash(password))) {
    case AttachOutcome::Attached: return Grant(current.id);
    case AttachOutcome::IdentifierTaken: Fail(409, ServiceMessages::IdentifierTaken);
    case AttachOutcome::AlreadyHasCredentials: Fail(409, ServiceMessages::AlreadyHasCredentials);
    case AttachOutcome::AccountGone: break;
    }
    Fail(401, ServiceMessages::InvalidSession);
}

SessionGrant SignInService::JoinInto(const Account& current, const Account& owner)
{
    // The order of the ids matters: the current account is the source and the owner survives,
    // which is why the session is granted for the owner. The store receives the two Join functions
    // to combine both accounts' progress and wallet texts.
    switch (store_.JoinAccount(current.id, owner.id, &CloudProgress::Join, &CloudWallet::Join)) {
    case JoinOutcome::Joined: return Grant(owner.id);
    case JoinOutcome::SourceHasCredentials: Fail(409, ServiceMessages::AlreadyHasCredentials);
    case JoinOutcome::GameServicesClash: Fail(409, ServiceMessages::GameServicesClash);
    case JoinOutcome::AccountGone: break;
    }
    Fail(401, ServiceMessages::InvalidSession);
}

// An account without a password hash reaches Verify as nullopt, just as a missing one does, and
// both end in the same message as a wrong password. Callers may use the account's value only after
// this returns.
void SignInService::RequirePassword(const std::optional<Account>& account, const std::string& password,
    const std::string& identifierKey, const std::string& clientAddress)
{
    // A missing account is checked against a dummy hash: it costs what a wrong password costs.
    if (!hasher_.Verify(account ? account->passwordHash : std::nullopt, password)) {
        attempts_.PasswordFailed(identifierKey, clientAddress);
        Fail(401, ServiceMessages::WrongCredentials);
    }
    attempts_.PasswordAccepted(identifierKey, clientAddress);
}

std::optional<Account> SignInService::FindByIdentifier(const std::string& identifier)
{
    // Accounts are found by their folded key. One that kept its older key when keys were folded
    // (its identifier looked like an older account's) is found by that key, which is tried
    // first: for every other account it is the folded key already, or nobody's.
    const std::string legacy = IdentifierKey::Legacy(identifier);
    if (auto account = store_.FindByIdentifierKey(legacy))
        return account;
    const std::string key = IdentifierKey::Of(identifier);
    // When both keys are equal the first lookup has already answered, so a second query is
    // skipped.
    return key == legacy ? std::nullopt : store_.FindByIdentifierKey(key);
}

Account SignInService::FindOrCreatePlayer(const GameServicesPlayer& player)
{
    if (auto existing = store_.FindByGameServicesId(player.playerId))
        return std::move(*existing);
    NewAccount account;
    account.id = AccountIds::New();
    account.displayName = PlayerDisplayName(player);
    account.gameServicesId = player.playerId;
    account.progress = CloudProgress::Empty();
    account.createdAt = clock_.NowSeconds();
    // A concurrent first sign-in of the same player may have created it meanwhile.
    store_.CreateAccount(account);
    // Reading by player id gives the right account whether this request or a concurrent one
    // created it; the id generated above may belong to no stored account.
    if (auto created = store_.FindByGameServicesId(player.playerId))
        return std::move(*created);
    // Not a ServiceError, because the client did nothing wrong: neither the create nor a rival
    // request left an account to find.
    throw std::runtime_error("game-services account vanished right after it was created");
}

}  // namespace Korvel::AccountServer
