#pragma once

#include <string>

namespace Korvel::WordConnect {

// Body of a password login or link.
struct LoginBody {
    std::string identifier;
    std::string password;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("identifier", self.identifier);
        visit("password", self.password);
    }
};

}  // namespace Korvel::WordConnect
