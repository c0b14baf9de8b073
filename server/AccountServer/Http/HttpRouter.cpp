#include "AccountServer/Http/HttpRouter.h"

namespace Korvel::AccountServer {

void HttpRouter::Add(const std::string& method, const std::string& path, Handler handler)
{
    routes_[path][method] = std::move(handler);
}

HttpRouter::Match HttpRouter::Dispatch(const httplib::Request& request, httplib::Response& response) const
{
    const auto path = routes_.find(request.path);
    if (path == routes_.end())
        return Match::NotFound;
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const auto handler = path->second.find(method);
    if (handler == path->second.end())
        return Match::MethodNotAllowed;
    handler->second(request, response);
    return Match::Found;
}

std::string HttpRouter::AllowedMethods(const std::string& path) const
{
    std::string allowed;
    if (const auto found = routes_.find(path); found != routes_.end())
        for (const auto& [method, handler] : found->second)
            allowed += (allowed.empty() ? "" : ", ") + method;
    return allowed;
}

}  // namespace Korvel::AccountServer
