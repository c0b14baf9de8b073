/*
 * Splits a HOST:PORT text into its parts and puts them together again for URLs. The host is stored
 * without brackets, which IsLoopback needs for inet_pton and Authority adds back. Host names are
 * not looked up.
 */
#include "AccountServer/App/ListenAddress.h"

#include <arpa/inet.h>

#include <charconv>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

[[noreturn]] void Refuse() { throw std::invalid_argument("--listen must be HOST:PORT (IPv6 as [ADDRESS]:PORT)"); }

int ParsePort(std::string_view text)
{
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end check refuses trailing characters, as in "8443x". Port 0 is allowed.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        Refuse();
    return port;
}

}  // namespace

ListenAddress ListenAddress::Parse(std::string_view text)
{
    // The last colon separates the port: "[::1]:8443" splits at index 5 into "[::1]" and "8443",
    // and the host becomes "::1".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        Refuse();
    std::string_view host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']')
            Refuse();
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        // An IPv6 host without brackets is refused, since in "::1:8443" the port could be part of
        // the address.
        Refuse();
    }
    return ListenAddress{std::string(host), ParsePort(text.substr(colon + 1))};
}

bool ListenAddress::IsLoopback() const
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string ListenAddress::Authority(int actualPort) const
{
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(actualPort);
}

}  // namespace Korvel::AccountServer
