#pragma once

#include <string>

namespace Korvel::WordConnect {

// Body of the game-services code exchange.
struct GoogleBody {
    std::string code;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("code", self.code);
    }
};

}  // namespace Korvel::WordConnect
