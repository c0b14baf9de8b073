#include "server/Support/RawTlsConnection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>

#include <sys/socket.h>

namespace Korvel::AccountServer::Testing {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

RawTlsConnection::RawTlsConnection(int port, const std::string& caFile, const std::string& localAddress)
    : tls_(asio::ssl::context::tls_client), stream_(io_, tls_)
{
    tls_.load_verify_file(caFile);
    stream_.set_verify_mode(asio::ssl::verify_peer);
    auto& socket = stream_.next_layer();
    socket.open(tcp::v4());
    if (!localAddress.empty())
        socket.bind(tcp::endpoint(asio::ip::make_address(localAddress), 0));
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
    socket.set_option(tcp::no_delay(true));
    SetReceiveTimeout(std::chrono::seconds(10));
    stream_.handshake(asio::ssl::stream_base::client);
}

void RawTlsConnection::SetReceiveTimeout(std::chrono::milliseconds timeout)
{
    timeval value{};
    value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(stream_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value));
}

void RawTlsConnection::Write(std::string_view bytes) { asio::write(stream_, asio::buffer(bytes.data(), bytes.size())); }

std::optional<RawTlsConnection::Response> RawTlsConnection::Read(std::chrono::milliseconds timeout)
{
    SetReceiveTimeout(timeout);
    Response response;
    boost::beast::error_code error;
    http::read(stream_, buffer_, response, error);
    if (error)
        return std::nullopt;
    return response;
}

bool RawTlsConnection::ClosedWithin(std::chrono::milliseconds within)
{
    SetReceiveTimeout(within);
    char byte = 0;
    boost::system::error_code error;
    const std::size_t read = stream_.read_some(asio::buffer(&byte, 1), error);
    // A receive timeout shows as "would block"; anything else (end of stream, a reset, a TLS
    // alert) means the server closed it.
    return read == 0 && error && error != asio::error::would_block && error != asio::error::try_again;
}

std::string RawTlsConnection::Request(std::string_view method, std::string_view target, std::string_view body,
    std::string_view extraHeaders)
{
    std::string request = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    request += extraHeaders;
    if (!body.empty()) {
        if (extraHeaders.find("Content-Type:") == std::string_view::npos)
            request += "Content-Type: application/json\r\n";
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
