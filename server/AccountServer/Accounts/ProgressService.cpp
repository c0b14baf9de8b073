#include "AccountServer/Accounts/ProgressService.h"

#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {

ProgressService::ProgressService(AccountStore& store) : store_(store) {}

Account ProgressService::Upload(const std::string& accountId, const std::string& normalizedUpload)
{
    auto account = store_.ChangeProgress(
        accountId, [&](const std::string& stored) { return CloudProgress::Merge(stored, normalizedUpload); });
    if (!account)
        throw ServiceError(401, std::string(ServiceMessages::InvalidSession));
    return std::move(*account);
}

}  // namespace Korvel::AccountServer
