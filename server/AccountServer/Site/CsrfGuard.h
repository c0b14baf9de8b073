#pragma once

#include "AccountServer/Auth/SharedKey.h"
#include "AccountServer/Store/AccountStore.h"

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Form tokens against cross-site requests: each browser gets a random cookie value and every
// form carries a keyed hash of it that only this service can compute. The key lives in the
// store, shared by every server process and kept across restarts, so a form fetched from one
// process can be sent to another.
class CsrfGuard {
public:
    // Reads the key from the store; the first process to start on a database makes it.
    explicit CsrfGuard(AccountStore& store);

    std::string NewCookieValue() const;
    std::string TokenFor(std::string_view cookieValue) const;
    bool Verify(std::string_view cookieValue, std::string_view token) const;

private:
    SharedKey::Bytes key_;
};

}  // namespace Korvel::AccountServer
