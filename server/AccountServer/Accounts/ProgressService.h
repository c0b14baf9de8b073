#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "Progress/ProgressData.h"

#include <string>

namespace Korvel::AccountServer {

// The cloud progress of an account: uploads are merged in, never replace it.
class ProgressService {
public:
    explicit ProgressService(AccountStore& store);

    // Merges a normalised upload into the account's record and raises its revision; an upload
    // that adds nothing changes nothing. `account` is the account as just read with the session:
    // when no other change came since, one conditional write does it; otherwise the record is
    // merged again under its row lock, so concurrent uploads lose nothing. Throws ServiceError 401
    // when the account is gone.
    Account Upload(const Account& account, const WordConnect::ProgressData& normalizedUpload);

private:
    AccountStore& store_;
};

}  // namespace Korvel::AccountServer
