#pragma once

#include "Progress/WalletData.h"

namespace Korvel::WordConnect {

// Body of a wallet upload: the coin counters of the current profile, every device's.
struct WalletBody {
    WalletData wallet;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("wallet", self.wallet);
    }
};

}  // namespace Korvel::WordConnect
