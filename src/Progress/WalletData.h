#pragma once

#include "Progress/DeviceCoins.h"

#include <vector>

namespace Korvel::WordConnect {

// A profile's coins as a PN-counter: every replica that ever held the wallet counts what it earned
// and spent, and the balance is the sum of all earnings less the sum of all spending. Its JSON text
// ({"devices":[{"device":"…","earned":12,"spent":5},…]}) is what the game keeps and what the
// account service stores and sends.
struct WalletData {
    std::vector<DeviceCoins> devices;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("devices", self.devices);
    }

    bool operator==(const WalletData&) const = default;
};

}  // namespace Korvel::WordConnect
