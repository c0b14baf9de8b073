/*
 * Serves one TLS connection as a coroutine: Run does the handshake, then repeats ServeOne until it
 * returns false. ServeOne feeds socket bytes to a parser, checks the header, reads the body and
 * passes the request to Answer, or to Refuse, after which the connection ends. Bytes read beyond
 * the current request stay in buffer_ for the next one. phase_ tells BeginStop and ForceClose
 * whether the socket may be closed at once, and deadline_ closes it when a step takes too long.
 */
#include "AccountServer/Http/HttpConnection.h"

#include <boost/beast/http/error.hpp>

#include <iterator>

namespace Korvel::AccountServer {

namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

constexpr std::size_t ReadChunk = 4096;
// After a refusal the client may still be sending what was refused (a body too large). Closing
// at once would reset the connection before it reads the reply, so what it sends is read and
// dropped for up to this long and this much.
constexpr auto LingerTime = std::chrono::seconds(2);
constexpr std::size_t LingerBytes = 1024 * 1024;
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

bool AsksToContinue(const HttpRequest& request)
{
    return HttpHeaders::SameName(request.Header("Expect"), "100-continue");
}

}  // namespace

// tls_ is declared before deadline_, which needs its executor here and closes it on expiry.
HttpConnection::HttpConnection(asio::ip::tcp::socket socket, std::string peer, const Shared& shared, bool overloaded)
    : shared_(shared),
      tls_(std::move(socket), shared.tls),
      peer_(std::move(peer)),
      overloaded_(overloaded),
      deadline_(tls_.Socket().get_executor(), [this] { tls_.Close(); })
{
}

asio::awaitable<void> HttpConnection::Run()
{
    // Keeps the connection alive until the coroutine ends, even if every other owner lets go of
    // it.
    const auto self = shared_from_this();
    deadline_.ExpireAfter(shared_.limits.handshake);
    if (co_await tls_.Handshake()) {
        bool first = true;
        while (co_await ServeOne(first))
            first = false;
    }
    deadline_.Never();
    tls_.Close();
}

void HttpConnection::BeginStop()
{
    // In the later phases the flag alone is set; ServeOne reads it after the reply and ends the
    // connection.
    stopping_ = true;
    if (phase_ == Phase::Waiting || phase_ == Phase::Headers)
        tls_.Close();
}

void HttpConnection::ForceClose()
{
    if (phase_ == Phase::Serving)
        closeAfterReply_ = true;
    else
        tls_.Close();
}

asio::awaitable<bool> HttpConnection::ServeOne(bool first)
{
    const HttpLimits& limits = shared_.limits;
    if (stopping_)
        co_return false;
    // Bytes left over from a pipelined request skip this wait: they have already been read, so the
    // socket might never become readable for them.
    if (buffer_.size() == 0) {
        // Nothing of the next request yet: hold no buffer while waiting for it.
        buffer_.shrink_to_fit();
        phase_ = Phase::Waiting;
        deadline_.ExpireAfter(first ? limits.headers : limits.keepAlive);
        if (!co_await tls_.WaitReadable())
            co_return false;
    }
    phase_ = Phase::Headers;
    deadline_.ExpireAfter(limits.headers);
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
    // The declared length is judged with the whole header known (CheckHeader); the limit then
    // holds for chunked bodies.
    parser.body_limit(boost::none);
    int outcome = co_await Feed(parser, true);
    if (outcome == ConnectionLost)
        co_return false;
    // Without a readable header the request stays empty, and Refuse fills in the client address
    // from the peer.
    HttpRequest request = outcome == 0 ? RequestHead(parser) : HttpRequest{};
    if (outcome == 0)
        outcome = CheckHeader(parser);
    parser.body_limit(limits.maxBodyBytes);
    if (outcome != 0) {
        co_await Refuse(request, outcome);
        co_return false;
    }
    phase_ = Phase::Body;
    deadline_.ExpireAfter(limits.body);
    // Such a client holds its body back until it gets this interim reply. A request that is
    // already complete needs none.
    if (!parser.is_done() && AsksToContinue(request) && !co_await tls_.WriteAll(Continue))
        co_return false;
    outcome = co_await Feed(parser, false);
    if (outcome == ConnectionLost)
        co_return false;
    if (outcome != 0) {
        co_await Refuse(request, outcome);
        co_return false;
    }
    request.body = std::move(parser.get().body());
    // Version 11 is HTTP/1.1, so an HTTP/1.0 connection closes after one reply even if it asks to
    // be kept alive.
    const bool keepAlive = parser.get().keep_alive() && parser.get().version() == 11;
    const bool head = request.method == "HEAD";

    // A stop that comes while the reply is made still closes the connection after it.
    const bool close = !keepAlive || stopping_;
    // Answer must stay the first operand so that it runs even when close is set. The flags are
    // read again after it because they can change while it is suspended.
    co_return co_await Answer(std::move(request), head, close) && !close && !stopping_ && !closeAfterReply_;
}

asio::awaitable<bool> HttpConnection::Answer(HttpRequest request, bool head, bool close)
{
    phase_ = Phase::Serving;
    // The service's own working time is not limited here; the clock starts again for the writing.
    deadline_.Never();
    std::string wire;
    std::size_t written = 0;
    // The callback fills locals of this coroutine, which stays suspended until Serve is done. If
    // the socket takes 3000 of 5000 bytes at once, WriteAll below sends the last 2000 under the
    // write deadline.
    co_await shared_.service.Serve(std::move(request), [&](const HttpResponse& response) {
        wire = response.Serialize(!head, close);
        written = tls_.TryWrite(wire);
    });
    phase_ = Phase::Writing;
    if (written == wire.size())
        co_return true;
    deadline_.ExpireAfter(shared_.limits.write);
    co_return co_await tls_.WriteAll(std::string_view(wire).substr(written));
}

asio::awaitable<int> HttpConnection::Feed(Parser& parser, bool headerOnly)
{
    // When not eager, the parser stops after the header, so CheckHeader can judge the request
    // before its body is parsed.
    parser.eager(!headerOnly);
    while (!(headerOnly ? parser.is_header_done() : parser.is_done())) {
        if (buffer_.size() > 0) {
            boost::beast::error_code error;
            // put reports how many bytes it used; the rest stays buffered for the next round or
            // the next request.
            buffer_.consume(parser.put(buffer_.data(), error));
            if (error == http::error::header_limit)
                co_return 431;
            if (error == http::error::body_limit)
                co_return 413;
            // need_more is no failure: it falls through to the read below, while a put without
            // error loops to parse what is left.
            if (error && error != http::error::need_more)
                co_return 400;
            if (!error)
                continue;
        }
        const auto space = buffer_.prepare(ReadChunk);
        const std::size_t read = co_await tls_.ReadSome(static_cast<char*>(space.data()), space.size());
        if (read == 0)
            co_return ConnectionLost;
        buffer_.commit(read);
    }
    co_return 0;
}

int HttpConnection::CheckHeader(const Parser& parser) const
{
    const auto& message = parser.get();
    if (static_cast<std::size_t>(std::distance(message.begin(), message.end())) > shared_.limits.maxHeaderFields)
        return 431;
    // A chunked body declares no length and passes here; the parser's body limit catches it in
    // Feed, also with 413.
    if (parser.content_length() && *parser.content_length() > shared_.limits.maxBodyBytes)
        return 413;
    // Checked last, so a request that breaks a limit gets the status for that even on a full
    // server.
    if (overloaded_)
        return 503;
    return 0;
}

HttpRequest HttpConnection::RequestHead(const Parser& parser) const
{
    const auto& message = parser.get();
    HttpRequest request;
    request.method = std::string(message.method_string());
    const std::string_view target = message.target();
    // Only the first question mark splits: "/a?x=1?y" gives path "/a" and query "x=1?y". Without
    // one, the whole target is the path.
    const std::size_t question = target.find('?');
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos)
        request.query = std::string(target.substr(question + 1));
    for (const auto& field : message)
        request.headers.Add(std::string(field.name_string()), std::string(field.value()));
    // Needs the headers copied above, as the forwarded addresses are read from them.
    request.clientAddress = shared_.clients.Resolve(peer_, request.headers.All("X-Forwarded-For"));
    return request;
}

asio::awaitable<void> HttpConnection::Refuse(const HttpRequest& request, int status)
{
    phase_ = Phase::Writing;
    deadline_.ExpireAfter(shared_.limits.write);
    HttpRequest known = request;
    if (known.clientAddress.empty())
        known.clientAddress = NetworkRange::Canonical(peer_).value_or(peer_);
    if (!co_await tls_.WriteAll(shared_.service.Refuse(known, status).Serialize(true, true)))
        co_return;
    // Set once for the whole drain, not per read, so a client that trickles bytes cannot prolong
    // it.
    deadline_.ExpireAfter(LingerTime);
    char dropped[ReadChunk];
    for (std::size_t total = 0; total < LingerBytes;) {
        const std::size_t read = co_await tls_.ReadSome(dropped, sizeof(dropped));
        if (read == 0)
            break;
        total += read;
    }
}

}  // namespace Korvel::AccountServer
