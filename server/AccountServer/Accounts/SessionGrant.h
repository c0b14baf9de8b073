#pragma once

#include "AccountServer/Store/Account.h"

#include <string>

namespace Korvel::AccountServer {

// A successful sign-in: the new session's token and the account it belongs to.
struct SessionGrant {
    std::string token;
    Account account;
};

}  // namespace Korvel::AccountServer
