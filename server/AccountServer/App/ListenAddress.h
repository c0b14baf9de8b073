#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The --listen value: HOST:PORT, with IPv6 hosts in brackets ([::1]:8443).
struct ListenAddress {
    std::string host;
    int port = 0;

    // Throws std::invalid_argument.
    static ListenAddress Parse(std::string_view text);
    bool IsLoopback() const;
    // host:port as a URL authority (IPv6 in brackets).
    std::string Authority(int actualPort) const;
};

}  // namespace Korvel::AccountServer
