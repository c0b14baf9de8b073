#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// Form tokens against cross-site requests: each browser gets a random cookie value and every
// form carries a keyed hash of it that only this server can compute. The key lives in memory,
// so forms opened before a restart must be sent again.
class CsrfGuard {
public:
    CsrfGuard();

    std::string NewCookieValue() const;
    std::string TokenFor(std::string_view cookieValue) const;
    bool Verify(std::string_view cookieValue, std::string_view token) const;

private:
    std::array<unsigned char, 32> key_;
};

}  // namespace Korvel::AccountServer
