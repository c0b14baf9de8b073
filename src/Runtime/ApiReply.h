#pragma once

#include "Progress/ProgressData.h"
#include "Progress/WalletData.h"
#include "Runtime/AccountProfile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::WordConnect {

// Every reply body of the account API. A missing or null member reads as empty or absent.
struct ApiReply {
    std::string token;
    std::string error;
    std::optional<AccountProfile> profile;
    std::optional<ProgressData> progress;
    int64_t revision = 0;  // read and not used
    std::optional<WalletData> wallet;  // the /wallet replies

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("token", self.token);
        visit("error", self.error);
        visit("profile", self.profile);
        visit("progress", self.progress);
        visit("revision", self.revision);
        visit("wallet", self.wallet);
    }
};

}  // namespace Korvel::WordConnect
