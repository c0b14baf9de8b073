#pragma once

#include <string>

namespace Korvel::AccountServer {

// An identifier and password as the client sent them.
struct Credentials {
    std::string identifier;
    std::string password;
};

}  // namespace Korvel::AccountServer
