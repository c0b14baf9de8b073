#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer::Testing {

// One TLS connection to 127.0.0.1 that sends exactly the bytes a test gives it and reads the
// replies as they come: for pipelining, slow or malformed requests, and for requests from
// another loopback address (127.0.0.2, …) through a proxy.
class RawTlsConnection {
public:
    using Response = boost::beast::http::response<boost::beast::http::string_body>;

    // Throws when it cannot connect or the handshake fails.
    RawTlsConnection(int port, const std::string& caFile, const std::string& localAddress = {});

    void Write(std::string_view bytes);
    // The next reply; none when the connection closed or nothing came within `timeout`.
    // `toHead`: the reply to a HEAD request, which has no body whatever its length says.
    std::optional<Response> Read(std::chrono::milliseconds timeout = std::chrono::seconds(10), bool toHead = false);
    // True when the server closes the connection within `within` (sending nothing more).
    bool ClosedWithin(std::chrono::milliseconds within);

    // A whole request; `body` with Content-Type application/json unless `extraHeaders` names one.
    static std::string Request(std::string_view method, std::string_view target, std::string_view body = {},
        std::string_view extraHeaders = {});
    // Writes the request and reads its reply.
    std::optional<Response> Send(std::string_view method, std::string_view target, std::string_view body = {},
        std::string_view extraHeaders = {});

private:
    // Runs the asynchronous operation `start` begins until it ends or `timeout` passes.
    template <typename Start>
    boost::system::error_code Within(std::chrono::milliseconds timeout, Start start);

    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    boost::asio::ssl::stream<boost::asio::ip::tcp::socket> stream_;
    boost::beast::flat_buffer buffer_;
};

}  // namespace Korvel::AccountServer::Testing
