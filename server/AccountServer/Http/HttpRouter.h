#pragma once

#include "AccountServer/Http/HttpRequest.h"
#include "AccountServer/Http/HttpResponse.h"

#include <functional>
#include <map>
#include <string>

namespace Korvel::AccountServer {

// Routes by method and exact path (one map lookup per request instead of a regular expression
// per route).
class HttpRouter {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    // What a route's handler spends besides the database: a password hash takes a slot of the
    // hash memory budget before it runs.
    enum class Load { Ordinary, PasswordHash };

    struct Route {
        std::string path;
        Handler handler;
        Load load = Load::Ordinary;
    };
    enum class Match { Found, MethodNotAllowed, NotFound };
    struct Resolution {
        Match match = Match::NotFound;
        const Route* route = nullptr;
    };

    void Add(const std::string& method, const std::string& path, Handler handler, Load load = Load::Ordinary);
    // The route of the request. HEAD finds the GET route (the connection drops the body).
    Resolution Resolve(const HttpRequest& request) const;
    // The methods the path has routes for, as an Allow header value.
    std::string AllowedMethods(const std::string& path) const;

private:
    std::map<std::string, std::map<std::string, Route>, std::less<>> routes_;  // path -> method -> route
};

}  // namespace Korvel::AccountServer
