/*
 * Builds the HTTP/1.1 bytes of a reply from its status, headers and body. Serialize writes the
 * status line, a Date shared by the replies a thread makes within one second, the handler's
 * headers, and then the length taken from the body.
 */
#include "AccountServer/Http/HttpResponse.h"

#include <boost/beast/http/status.hpp>

#include <chrono>
#include <ctime>

namespace Korvel::AccountServer {
namespace {

// The Date header of the current second, formatted once per second and thread.
const std::string& DateValue()
{
    // Each thread keeps its own copy, so no lock is needed. The returned reference stays good
    // until the same thread calls again in a later second.
    thread_local std::time_t formattedAt = 0;
    thread_local std::string value;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (now != formattedAt) {
        std::tm utc{};
        gmtime_r(&now, &utc);
        char text[64];
        const std::size_t length = std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &utc);
        value.assign(text, length);
        formattedAt = now;
    }
    return value;
}

}  // namespace

void HttpResponse::SetContent(std::string content, std::string_view contentType)
{
    body = std::move(content);
    headers.Set("Content-Type", std::string(contentType));
}

std::string HttpResponse::Serialize(bool withBody, bool close) const
{
    const auto reason = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(static_cast<unsigned>(status)));
    std::string wire;
    wire.reserve(256 + (withBody ? body.size() : 0));
    wire.append("HTTP/1.1 ").append(std::to_string(status)).append(" ").append(reason.data(), reason.size());
    wire.append("\r\nDate: ").append(DateValue());
    for (const auto& [name, value] : headers)
        wire.append("\r\n").append(name).append(": ").append(value);
    wire.append("\r\nContent-Length: ").append(std::to_string(body.size()));
    if (close)
        wire.append("\r\nConnection: close");
    // Headers are written with their line break in front, so the first CRLF here ends the last
    // header and the second makes the blank line before the body.
    wire.append("\r\n\r\n");
    if (withBody)
        wire.append(body);
    return wire;
}

}  // namespace Korvel::AccountServer
