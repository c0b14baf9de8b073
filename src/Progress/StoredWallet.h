#pragma once

#include "Progress/HintCredits.h"
#include "Progress/WalletData.h"

#include <string>

namespace Korvel::WordConnect {

// A profile's wallet as this device keeps it: the shared coin counters, this device's replica id in
// them, and the hints bought here and not yet used. The replica id is made with the record, so a
// record that is lost and begun again never counts from zero under an id the cloud already holds.
struct StoredWallet {
    std::string device;
    WalletData wallet;
    HintCredits hints;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("device", self.device);
        visit("wallet", self.wallet);
        visit("hints", self.hints);
    }

    bool operator==(const StoredWallet&) const = default;
};

}  // namespace Korvel::WordConnect
