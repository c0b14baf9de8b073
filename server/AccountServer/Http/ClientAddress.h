#pragma once

#include "AccountServer/Http/NetworkRange.h"

#include <string>
#include <vector>

namespace Korvel::AccountServer {

// Who a request is from. Behind a reverse proxy the peer is the proxy; the client's address is
// then the one the proxy appended to X-Forwarded-For. The header counts only when the peer is a
// trusted proxy, and only its entries added by trusted proxies: the nearest entry that is not a
// trusted proxy is the client, so whatever a client wrote into the header itself is passed over.
class ClientAddress {
public:
    explicit ClientAddress(std::vector<NetworkRange> trustedProxies);

    // `forwardedFor` holds every X-Forwarded-For value of the request, in order.
    std::string Resolve(const std::string& peer, const std::vector<std::string>& forwardedFor) const;

private:
    bool Trusted(const std::string& address) const;

    std::vector<NetworkRange> trustedProxies_;
};

}  // namespace Korvel::AccountServer
