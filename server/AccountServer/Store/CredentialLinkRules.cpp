/*
 * Turns rows the caller has already read into a refusal or nothing, testing for missing rows first
 * because the later tests read through the optionals.
 */
#include "AccountServer/Store/CredentialLinkRules.h"

namespace Korvel::AccountServer {

std::optional<AttachOutcome> CredentialLinkRules::RefuseAttach(const std::optional<Account>& account)
{
    if (!account)
        return AttachOutcome::AccountGone;
    if (account->KorvelLinked())
        return AttachOutcome::AlreadyHasCredentials;
    return std::nullopt;
}

std::optional<JoinOutcome> CredentialLinkRules::RefuseJoin(const std::optional<Account>& source,
    const std::optional<Account>& target)
{
    if (!source || !target)
        return JoinOutcome::AccountGone;
    if (source->KorvelLinked())
        return JoinOutcome::SourceHasCredentials;
    // Only two differing ids clash, since the joined row holds one; equal ids or a single id pass.
    if (source->gameServicesId && target->gameServicesId && source->gameServicesId != target->gameServicesId)
        return JoinOutcome::GameServicesClash;
    return std::nullopt;
}

}  // namespace Korvel::AccountServer
