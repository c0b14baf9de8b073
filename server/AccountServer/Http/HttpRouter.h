#pragma once

#include "AccountServer/Http/HttpRequest.h"
#include "AccountServer/Http/HttpResponse.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::AccountServer {

// Routes by method and path. A path is exact (one map lookup per request instead of a regular
// expression per route) or a template whose "{name}" segments each match one non-empty segment
// ("/daily/{date}/result"); templates are tried, in the order added, when no exact path matches.
// A route keeps its path as written: /metrics and the access log count requests by template, not
// by every value a client put in it.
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
        // The values of the template's "{name}" segments.
        HttpRequest::PathParameters parameters;
    };

    void Add(const std::string& method, const std::string& path, Handler handler, Load load = Load::Ordinary);
    // The route of the request. HEAD finds the GET route (the connection drops the body).
    Resolution Resolve(const HttpRequest& request) const;
    // The methods the path has routes for, as an Allow header value.
    std::string AllowedMethods(const std::string& path) const;

private:
    using Methods = std::map<std::string, Route>;
    struct Template {
        std::vector<std::string> segments;  // a "{name}" segment stands for any one segment
        Methods methods;
    };

    static std::vector<std::string> Segments(std::string_view path);
    static bool IsParameter(std::string_view segment);
    // The methods of the exact path or of the first template it matches, with the template's
    // values; null when the path has no route.
    const Methods* Find(const std::string& path, HttpRequest::PathParameters& parameters) const;

    std::map<std::string, Methods, std::less<>> routes_;  // exact path -> method -> route
    std::vector<Template> templates_;
};

}  // namespace Korvel::AccountServer
