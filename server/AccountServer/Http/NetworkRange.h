#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// A block of IPv4 or IPv6 addresses in CIDR form ("10.0.0.0/8", "fd00::/8", or one address).
// IPv4 addresses seen as IPv4-mapped IPv6 ("::ffff:10.1.2.3") match IPv4 blocks.
class NetworkRange {
public:
    // Throws std::invalid_argument naming `option` when the text is not a CIDR block.
    static NetworkRange Parse(std::string_view text, std::string_view option);

    bool Contains(std::string_view address) const;

    // The address in canonical text form (IPv4-mapped IPv6 as IPv4); none when it is no address.
    static std::optional<std::string> Canonical(std::string_view address);
    static bool IsLoopback(std::string_view address);

private:
    using Bytes = std::array<std::uint8_t, 16>;
    struct Address {
        Bytes bytes{};
        bool v4 = false;
    };
    static std::optional<Address> ParseAddress(std::string_view text);

    Address network_;
    int prefixBits_ = 0;
};

}  // namespace Korvel::AccountServer
