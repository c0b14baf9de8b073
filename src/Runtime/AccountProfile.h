#pragma once

#include <string>

namespace Korvel::WordConnect {

// An account's profile as the account API sends it.
struct AccountProfile {
    std::string id;  // a GUID in text form
    std::string displayName;
    bool korvelLinked = false;  // has identifier/password credentials
    bool googleLinked = false;  // has a game-services identity

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("id", self.id);
        visit("displayName", self.displayName);
        visit("korvelLinked", self.korvelLinked);
        visit("googleLinked", self.googleLinked);
    }
};

}  // namespace Korvel::WordConnect
