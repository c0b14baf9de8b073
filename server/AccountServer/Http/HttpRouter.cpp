#include "AccountServer/Http/HttpRouter.h"

namespace Korvel::AccountServer {

void HttpRouter::Add(const std::string& method, const std::string& path, Handler handler, Load load)
{
    routes_[path][method] = Route{path, std::move(handler), load};
}

HttpRouter::Resolution HttpRouter::Resolve(const HttpRequest& request) const
{
    const auto path = routes_.find(request.path);
    if (path == routes_.end())
        return {};
    const auto route = path->second.find(request.method == "HEAD" ? std::string("GET") : request.method);
    if (route == path->second.end())
        return {Match::MethodNotAllowed, nullptr};
    return {Match::Found, &route->second};
}

std::string HttpRouter::AllowedMethods(const std::string& path) const
{
    std::string allowed;
    if (const auto found = routes_.find(path); found != routes_.end())
        for (const auto& [method, route] : found->second)
            allowed += (allowed.empty() ? "" : ", ") + method;
    return allowed;
}

}  // namespace Korvel::AccountServer
