#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "Progress/WalletData.h"

#include <string>

namespace Korvel::AccountServer {

// The cloud wallet of an account: uploads are merged in, never replace it.
class WalletService {
public:
    explicit WalletService(AccountStore& store);

    // The stored wallet. Throws ServiceError 401 when the account is gone.
    std::string Read(const std::string& accountId);
    // Merges a normalised upload into the stored wallet; concurrent uploads are applied one after
    // the other. Throws ServiceError 401 when the account is gone.
    std::string Upload(const std::string& accountId, const WordConnect::WalletData& normalizedUpload);

private:
    AccountStore& store_;
};

}  // namespace Korvel::AccountServer
