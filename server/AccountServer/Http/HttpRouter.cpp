/*
 * Keeps routes in two stores: a map for exact paths and a list for templates with "{name}"
 * segments. Add chooses the store by looking at the path's segments, and Find searches the map
 * first and then the list. Resolve narrows the path's methods down to one route, which it returns
 * as a pointer into these stores. Nothing here locks, so routes must be added before requests are
 * resolved.
 */
#include "AccountServer/Http/HttpRouter.h"

#include <algorithm>

namespace Korvel::AccountServer {

// Empty segments are kept: "/daily/x" gives "", "daily" and "x", and a trailing slash adds one
// more "", so "/daily" and "/daily/" are different paths.
std::vector<std::string> HttpRouter::Segments(std::string_view path)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

bool HttpRouter::IsParameter(std::string_view segment)
{
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

// Adding the same method and path again replaces the earlier route.
void HttpRouter::Add(const std::string& method, const std::string& path, Handler handler, Load load)
{
    Route route{path, std::move(handler), load};
    std::vector<std::string> segments = Segments(path);
    if (std::none_of(segments.begin(), segments.end(), IsParameter)) {
        routes_[path][method] = std::move(route);
        return;
    }
    // Names count in this comparison: "/a/{x}" and "/a/{y}" become two templates, and the one
    // added first takes the requests for both.
    const auto same = std::find_if(
        templates_.begin(), templates_.end(), [&](const Template& known) { return known.segments == segments; });
    Template& target = same != templates_.end() ? *same : templates_.emplace_back(Template{std::move(segments), {}});
    target.methods[method] = std::move(route);
}

const HttpRouter::Methods* HttpRouter::Find(const std::string& path, HttpRequest::PathParameters& parameters) const
{
    if (const auto exact = routes_.find(path); exact != routes_.end())
        return &exact->second;
    const std::vector<std::string> segments = Segments(path);
    for (const Template& candidate : templates_) {
        if (candidate.segments.size() != segments.size())
            continue;
        // Collected per candidate, so a template that fails halfway leaves none of its values in
        // the caller's list.
        HttpRequest::PathParameters values;
        bool matches = true;
        for (std::size_t i = 0; i < segments.size() && matches; ++i) {
            const std::string& wanted = candidate.segments[i];
            if (!IsParameter(wanted))
                matches = wanted == segments[i];
            else if ((matches = !segments[i].empty()))
                values.emplace_back(wanted.substr(1, wanted.size() - 2), segments[i]);
        }
        if (matches) {
            parameters = std::move(values);
            return &candidate.methods;
        }
    }
    return nullptr;
}

HttpRouter::Resolution HttpRouter::Resolve(const HttpRequest& request) const
{
    Resolution resolution;
    const Methods* methods = Find(request.path, resolution.parameters);
    if (!methods)
        return {};
    const auto route = methods->find(request.method == "HEAD" ? std::string("GET") : request.method);
    if (route == methods->end())
        return {Match::MethodNotAllowed, nullptr, {}};
    resolution.match = Match::Found;
    resolution.route = &route->second;
    return resolution;
}

std::string HttpRouter::AllowedMethods(const std::string& path) const
{
    std::string allowed;
    HttpRequest::PathParameters ignored;
    if (const Methods* methods = Find(path, ignored))
        for (const auto& [method, route] : *methods)
            allowed += (allowed.empty() ? "" : ", ") + method;
    return allowed;
}

}  // namespace Korvel::AccountServer
