/*
 * Merges uploads optimistically first, and falls back to a merge inside the store when the account
 * has moved on.
 */
#include "AccountServer/Accounts/ProgressService.h"

#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {

ProgressService::ProgressService(AccountStore& store) : store_(store) {}

Account ProgressService::Upload(const Account& account, const WordConnect::ProgressData& normalizedUpload)
{
    const std::string merged = CloudProgress::Merge(account.progress, normalizedUpload);
    // Comparing text works because both sides are canonical; equal text means no write and no new
    // revision.
    if (merged == account.progress)
        return account;
    if (store_.ReplaceProgress(account.id, account.revision, merged)) {
        Account changed = account;
        changed.progress = merged;
        // Mirrors the stored row in the copy, so a revision of 7 is returned as 8 without another
        // read.
        ++changed.revision;
        return changed;
    }
    auto changed = store_.ChangeProgress(
        account.id, [&](const std::string& stored) { return CloudProgress::Merge(stored, normalizedUpload); });
    if (!changed)
        throw ServiceError(401, std::string(ServiceMessages::InvalidSession));
    return std::move(*changed);
}

}  // namespace Korvel::AccountServer
