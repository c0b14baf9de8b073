#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Korvel::AccountServer {

// Routes by method and exact path (one map lookup per request instead of a regular expression
// per route).
class HttpRouter {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    enum class Match { Found, MethodNotAllowed, NotFound };

    void Add(const std::string& method, const std::string& path, Handler handler);
    // Runs the route's handler. HEAD runs the GET route (the server drops the body).
    Match Dispatch(const httplib::Request& request, httplib::Response& response) const;
    // The methods the path has routes for, as an Allow header value.
    std::string AllowedMethods(const std::string& path) const;

private:
    std::map<std::string, std::map<std::string, Handler>> routes_;  // path -> method -> handler
};

}  // namespace Korvel::AccountServer
