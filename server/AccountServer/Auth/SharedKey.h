#pragma once

#include "AccountServer/Store/AccountStore.h"

#include <array>
#include <string_view>

namespace Korvel::AccountServer {

// A secret key that every server process on one database uses: the first process to ask makes
// it at random, the store keeps it across restarts.
class SharedKey {
public:
    using Bytes = std::array<unsigned char, 32>;

    // Throws std::runtime_error when the stored key is damaged.
    static Bytes Load(AccountStore& store, std::string_view name);
};

}  // namespace Korvel::AccountServer
