#pragma once

#include "AccountServer/Http/ClientAddress.h"
#include "AccountServer/Http/Deadline.h"
#include "AccountServer/Http/HttpLimits.h"
#include "AccountServer/Http/HttpService.h"
#include "AccountServer/Http/TlsSocket.h"

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <memory>
#include <string>

namespace Korvel::AccountServer {

// One client connection on its event loop: the TLS handshake, then requests one after the
// other (pipelined ones answered in order), each read within its deadlines and answered by the
// service; closed when the client says so, is idle too long, or breaks a limit.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    struct Shared {
        ssl_ctx_st* tls;
        const HttpLimits& limits;
        HttpService& service;
        const ClientAddress& clients;
    };

    // `overloaded`: the server is full; every request is answered 503 and the connection closed.
    HttpConnection(boost::asio::ip::tcp::socket socket, std::string peer, const Shared& shared, bool overloaded);

    boost::asio::awaitable<void> Run();
    boost::asio::any_io_executor Executor() { return tls_.Socket().get_executor(); }

    // On SIGTERM: a connection that waits for a request, or is still reading its headers, closes
    // now; one whose request is in flight closes after its reply. Call on the connection's loop.
    void BeginStop();
    // When the stop's deadline has passed. Call on the connection's loop. A reply being made is
    // let go out first: its worker writes to the socket.
    void ForceClose();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    enum class Phase { Waiting, Headers, Body, Serving, Writing };
    // Feed results besides 0 (done) and an HTTP status to answer with.
    static constexpr int ConnectionLost = -1;

    boost::asio::awaitable<bool> ServeOne(bool first);
    // Reads until the parser has the header (or the whole request); 0, a status, or ConnectionLost.
    boost::asio::awaitable<int> Feed(Parser& parser, bool headerOnly);
    int CheckHeader(const Parser& parser) const;
    HttpRequest RequestHead(const Parser& parser) const;
    boost::asio::awaitable<void> Refuse(const HttpRequest& request, int status);
    // Answers the request: the worker that made the reply writes what the socket takes at once,
    // this coroutine the rest. False when the connection broke.
    boost::asio::awaitable<bool> Answer(HttpRequest request, bool head, bool close);

    const Shared& shared_;
    TlsSocket tls_;
    std::string peer_;
    bool overloaded_;
    Deadline deadline_;
    boost::beast::flat_buffer buffer_;
    Phase phase_ = Phase::Waiting;
    bool stopping_ = false;
    bool closeAfterReply_ = false;
};

}  // namespace Korvel::AccountServer
