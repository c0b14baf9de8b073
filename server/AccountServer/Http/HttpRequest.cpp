/*
 * Looks up values in a request that has already been read: parameters from the query or form body,
 * parameters of the path, and the media type.
 */
#include "AccountServer/Http/HttpRequest.h"

#include "AccountServer/Core/Utf8Text.h"
#include "AccountServer/Http/UrlEncoded.h"

#include <algorithm>

namespace Korvel::AccountServer {

std::string HttpRequest::Param(std::string_view name) const
{
    // The query wins over the body, and the test is for presence, not for non-empty text.
    if (auto value = UrlEncoded::Find(query, name))
        return std::move(*value);
    if (MediaType() == "application/x-www-form-urlencoded")
        return UrlEncoded::Find(body, name).value_or(std::string());
    return {};
}

std::string HttpRequest::PathParameter(std::string_view name) const
{
    const auto found = std::find_if(
        pathParameters.begin(), pathParameters.end(), [&](const auto& parameter) { return parameter.first == name; });
    return found == pathParameters.end() ? std::string() : found->second;
}

std::string HttpRequest::MediaType() const
{
    const std::string header = Header("Content-Type");
    // "Text/HTML; charset=utf-8" gives "text/html"; without a semicolon find returns npos and the
    // whole value is kept.
    std::string type(Utf8Text::Trim(std::string_view(header).substr(0, header.find(';'))));
    std::transform(type.begin(), type.end(), type.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return type;
}

}  // namespace Korvel::AccountServer
