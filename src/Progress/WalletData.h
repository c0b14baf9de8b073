#pragma once

#include "Progress/DailyStreak.h"
#include "Progress/DeviceCoins.h"

#include <vector>

namespace Korvel::WordConnect {

// A profile's coins as a PN-counter: every replica that ever held the wallet counts what it earned
// and spent, and the balance is the sum of all earnings less the sum of all spending. Its JSON text
// ({"devices":[{"device":"…","earned":12,"spent":5},…],"streak":{"day":20812,"length":3}}) is
// what the game keeps and what the account service stores and sends. The cloud's copy also
// carries the profile's daily streak, which the game keeps under a key of its own.
struct WalletData {
    std::vector<DeviceCoins> devices;
    DailyStreak streak;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("devices", self.devices);
        visit("streak", self.streak);
    }

    bool operator==(const WalletData&) const = default;
};

}  // namespace Korvel::WordConnect
