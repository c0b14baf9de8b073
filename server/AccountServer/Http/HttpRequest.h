#pragma once

#include "AccountServer/Http/HttpHeaders.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::AccountServer {

// One request as the handlers see it.
struct HttpRequest {
    // The "{name}" segments of the route's path template with their values, as sent (undecoded).
    using PathParameters = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;   // the target up to "?"
    std::string query;  // the target after "?", undecoded
    HttpHeaders headers;
    std::string body;
    // Who sent it: the peer, or the address a trusted proxy forwarded it for.
    std::string clientAddress;
    PathParameters pathParameters;

    std::string Header(std::string_view name) const { return headers.Get(name); }
    // A query parameter, else a field of a form body; empty when neither has it.
    std::string Param(std::string_view name) const;
    // The value of the route's "{name}" segment; empty when it has none.
    std::string PathParameter(std::string_view name) const;
    // The media type of the body without parameters, in lower case ("application/json").
    std::string MediaType() const;
};

}  // namespace Korvel::AccountServer
