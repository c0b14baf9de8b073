#pragma once

#include "AccountServer/Store/AccountStore.h"

#include <string>

namespace Korvel::AccountServer {

// The cloud progress of an account: uploads are merged in, never replace it.
class ProgressService {
public:
    explicit ProgressService(AccountStore& store);

    // Merges a normalised upload into the account's record and raises its revision; concurrent
    // uploads are applied one after the other. Throws ServiceError 401 when the account is gone.
    Account Upload(const std::string& accountId, const std::string& normalizedUpload);

private:
    AccountStore& store_;
};

}  // namespace Korvel::AccountServer
