#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Korvel::AccountServer {

// The reply to an outgoing request; status 0 when no HTTP reply arrived.
struct FetchResult {
    long status = 0;
    std::string body;
};

// Outgoing HTTPS requests to the game-services provider (libcurl): certificates verified,
// https only, no redirects, bounded time and reply size.
class HttpsFetcher {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    explicit HttpsFetcher(std::string caFile);

    FetchResult PostForm(const std::string& url, const FormFields& fields) const;
    FetchResult GetWithBearer(const std::string& url, const std::string& accessToken) const;

private:
    std::string caFile_;
};

}  // namespace Korvel::AccountServer
