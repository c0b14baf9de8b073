#pragma once

#include <string>

namespace Korvel::AccountServer {

class AccountIds {
public:
    // A random (version 4) GUID in hyphenated text form, from the system's secure generator.
    static std::string New();
};

}  // namespace Korvel::AccountServer
