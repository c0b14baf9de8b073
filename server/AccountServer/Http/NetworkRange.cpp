/*
 * Parses addresses and CIDR blocks into bytes in network order and tests membership by comparing
 * leading bits. ParseAddress serves all the other methods, so an IPv4-mapped IPv6 address is
 * treated as IPv4 in every one of them.
 */
#include "AccountServer/Http/NetworkRange.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace Korvel::AccountServer {

std::optional<NetworkRange::Address> NetworkRange::ParseAddress(std::string_view text)
{
    const std::string address(text);
    Address parsed;
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        parsed.v4 = true;
        std::memcpy(parsed.bytes.data(), &v4, 4);
        return parsed;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1)
        return std::nullopt;
    std::memcpy(parsed.bytes.data(), &v6, 16);
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        parsed.v4 = true;
        std::memmove(parsed.bytes.data(), parsed.bytes.data() + 12, 4);
        std::fill(parsed.bytes.begin() + 4, parsed.bytes.end(), 0);
    }
    return parsed;
}

NetworkRange NetworkRange::Parse(std::string_view text, std::string_view option)
{
    const auto refuse = [&] {
        return std::invalid_argument(std::string(option) + " must be an address or a CIDR block such as 10.0.0.0/8 or "
            + "fd00::/8, not " + std::string(text));
    };
    const std::size_t slash = text.find('/');
    const auto address = ParseAddress(text.substr(0, slash));
    if (!address)
        throw refuse();
    NetworkRange range;
    range.network_ = *address;
    // The width follows the parsed family, so a block written in mapped form takes a prefix of 0
    // to 32.
    const int width = address->v4 ? 32 : 128;
    range.prefixBits_ = width;
    if (slash != std::string_view::npos) {
        const std::string_view bits = text.substr(slash + 1);
        const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), range.prefixBits_);
        // The number must use up all the text: "/8x" and "/" are refused, as are "/-1" and "/33"
        // for IPv4.
        if (bits.empty() || error != std::errc() || end != bits.data() + bits.size() || range.prefixBits_ < 0
            || range.prefixBits_ > width)
            throw refuse();
    }
    return range;
}

bool NetworkRange::Contains(std::string_view address) const
{
    const auto candidate = ParseAddress(address);
    if (!candidate || candidate->v4 != network_.v4)
        return false;
    const int whole = prefixBits_ / 8;
    for (int i = 0; i < whole; ++i)
        if (candidate->bytes[i] != network_.bytes[i])
            return false;
    const int rest = prefixBits_ % 8;
    // Also keeps a full /128 from reading byte 16, past the end of the array.
    if (rest == 0)
        return true;
    const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
    return (candidate->bytes[whole] & mask) == (network_.bytes[whole] & mask);
}

std::optional<std::string> NetworkRange::Canonical(std::string_view address)
{
    const auto parsed = ParseAddress(address);
    if (!parsed)
        return std::nullopt;
    char text[INET6_ADDRSTRLEN];
    inet_ntop(parsed->v4 ? AF_INET : AF_INET6, parsed->bytes.data(), text, sizeof(text));
    return std::string(text);
}

bool NetworkRange::IsLoopback(std::string_view address)
{
    static const NetworkRange v4 = Parse("127.0.0.0/8", "loopback");
    static const NetworkRange v6 = Parse("::1/128", "loopback");
    return v4.Contains(address) || v6.Contains(address);
}

}  // namespace Korvel::AccountServer
