/*
 * Finds the client's address by walking from the peer back through the forwarded entries until one
 * is not a trusted proxy. Addresses are made canonical before they are compared with the trusted
 * ranges.
 */
#include "AccountServer/Http/ClientAddress.h"

#include "AccountServer/Core/Utf8Text.h"

#include <algorithm>

namespace Korvel::AccountServer {
namespace {

// The entries of the headers, nearest (last) first.
std::vector<std::string> EntriesNearestFirst(const std::vector<std::string>& headers)
{
    std::vector<std::string> entries;
    for (const std::string& header : headers) {
        std::string_view rest = header;
        while (true) {
            const std::size_t comma = rest.find(',');
            entries.emplace_back(Utf8Text::Trim(rest.substr(0, comma)));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    // Headers "a, b" and "c" were gathered as a, b, c and leave here as c, b, a.
    std::reverse(entries.begin(), entries.end());
    return entries;
}

}  // namespace

ClientAddress::ClientAddress(std::vector<NetworkRange> trustedProxies) : trustedProxies_(std::move(trustedProxies)) {}

bool ClientAddress::Trusted(const std::string& address) const
{
    return std::any_of(trustedProxies_.begin(), trustedProxies_.end(),
        [&](const NetworkRange& range) { return range.Contains(address); });
}

std::string ClientAddress::Resolve(const std::string& peer, const std::vector<std::string>& forwardedFor) const
{
    std::string client = NetworkRange::Canonical(peer).value_or(peer);
    if (forwardedFor.empty() || !Trusted(client))
        return client;
    for (const std::string& entry : EntriesNearestFirst(forwardedFor)) {
        const auto address = NetworkRange::Canonical(entry);
        if (!address)
            break;  // a malformed entry: what lies beyond it cannot be trusted either
        client = *address;
        if (!Trusted(client))
            break;
    }
    return client;
}

}  // namespace Korvel::AccountServer
