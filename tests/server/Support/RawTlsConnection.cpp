/*
 * Drives one TLS connection from the calling thread. Writes and the handshake block, while reads
 * run as asynchronous operations inside Within so that they can time out. Bytes received beyond
 * one reply stay in buffer_ for the next Read, which is what makes pipelined replies readable one
 * by one.
 */
#include "server/Support/RawTlsConnection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

namespace Korvel::AccountServer::Testing {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

RawTlsConnection::RawTlsConnection(int port, const std::string& caFile, const std::string& localAddress)
    : tls_(asio::ssl::context::tls_client), stream_(io_, tls_)
{
    tls_.load_verify_file(caFile);
    // Set on the stream because it already exists and took its mode from the context when it was
    // made; the CA file loaded into the context still applies, as the two share the certificate
    // store.
    stream_.set_verify_mode(asio::ssl::verify_peer);
    auto& socket = stream_.next_layer();
    // Opened by hand because bind needs an open socket, and connect would otherwise open it too
    // late.
    socket.open(tcp::v4());
    if (!localAddress.empty())
        socket.bind(tcp::endpoint(asio::ip::make_address(localAddress), 0));
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
    // Small writes go out at once instead of waiting to be merged, which matters to tests that
    // send a request in pieces.
    socket.set_option(tcp::no_delay(true));
    stream_.handshake(asio::ssl::stream_base::client);
}

// `start` receives the completion handler and must begin one operation with it. `outcome` stays
// empty until that handler runs, which is how a timeout is told from an operation that ended.
template <typename Start>
boost::system::error_code RawTlsConnection::Within(std::chrono::milliseconds timeout, Start start)
{
    std::optional<boost::system::error_code> outcome;
    start([&](const boost::system::error_code& error, std::size_t) { outcome = error; });
    // An io_context that has run out of work stays stopped, and without a restart run_for would
    // return at once.
    io_.restart();
    io_.run_for(timeout);
    if (!outcome) {
        // The cancelled operation must finish before this returns: its handler refers to
        // `outcome`, and the operation itself to the caller's parser or byte.
        stream_.next_layer().cancel();
        io_.restart();
        io_.run();
        return asio::error::timed_out;
    }
    return *outcome;
}

void RawTlsConnection::Write(std::string_view bytes) { asio::write(stream_, asio::buffer(bytes.data(), bytes.size())); }

std::optional<RawTlsConnection::Response> RawTlsConnection::Read(std::chrono::milliseconds timeout, bool toHead)
{
    http::response_parser<http::string_body> parser;
    parser.skip(toHead);
    const auto error = Within(timeout, [&](auto done) { http::async_read(stream_, buffer_, parser, done); });
    if (error)
        return std::nullopt;
    return parser.release();
}

bool RawTlsConnection::ClosedWithin(std::chrono::milliseconds within)
{
    char byte = 0;
    // A byte that arrives completes the read without an error, so the answer is then false.
    const auto error = Within(within, [&](auto done) { stream_.async_read_some(asio::buffer(&byte, 1), done); });
    // Anything but the timeout (end of stream, a reset, a TLS alert) means the server closed it.
    return error && error != asio::error::timed_out;
}

std::string RawTlsConnection::Request(std::string_view method, std::string_view target, std::string_view body,
    std::string_view extraHeaders)
{
    std::string request = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Header lines given here must each end in CRLF, as they are inserted unchanged.
    request += extraHeaders;
    if (!body.empty()) {
        if (extraHeaders.find("Content-Type:") == std::string_view::npos)
            request += "Content-Type: application/json\r\n";
        // For the body "{}" this is Content-Length: 2. An empty body gets neither this header nor
        // a content type.
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return request + "\r\n" + std::string(body);
}

std::optional<RawTlsConnection::Response> RawTlsConnection::Send(std::string_view method, std::string_view target,
    std::string_view body, std::string_view extraHeaders)
{
    Write(Request(method, target, body, extraHeaders));
    return Read();
}

}  // namespace Korvel::AccountServer::Testing
