#pragma once

#include <cstdint>
#include <string>

namespace Korvel::WordConnect {

// One replica's share of a wallet: the coins it has earned and spent, each only ever growing.
struct DeviceCoins {
    std::string device;  // the replica's id, a GUID in its hyphenated lower-case form
    int64_t earned = 0;
    int64_t spent = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("device", self.device);
        visit("earned", self.earned);
        visit("spent", self.spent);
    }

    bool operator==(const DeviceCoins&) const = default;
};

}  // namespace Korvel::WordConnect
