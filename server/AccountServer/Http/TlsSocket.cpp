/*
 * Runs an OpenSSL session directly on a non-blocking socket. Drive repeats one OpenSSL call,
 * Classify turns its outcome into a step, and Wait suspends the coroutine until the socket is
 * ready in the direction OpenSSL asked for. Handshake, ReadSome and WriteAll go through Drive,
 * while TryWrite makes the same kind of call but stops where Drive would wait. Handshake has to
 * succeed before Close will send close_notify, and an error recorded in broken_ rules it out for
 * good.
 */
#include "AccountServer/Http/TlsSocket.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Korvel::AccountServer {

namespace asio = boost::asio;

TlsSocket::TlsSocket(asio::ip::tcp::socket socket, ssl_ctx_st* context)
    : socket_(std::move(socket)), ssl_(SSL_new(context))
{
    if (!ssl_)
        throw std::runtime_error("SSL_new failed");
    // In blocking mode OpenSSL would hold the event loop's thread instead of returning WANT_READ
    // or WANT_WRITE.
    socket_.non_blocking(true);
    // OpenSSL only borrows the descriptor; socket_ still owns it and closes it.
    SSL_set_fd(ssl_, socket_.native_handle());
    SSL_set_accept_state(ssl_);
}

TlsSocket::~TlsSocket()
{
    SSL_free(ssl_);
}

TlsSocket::Step TlsSocket::Classify(int result)
{
    if (result > 0)
        return Step::Done;
    switch (SSL_get_error(ssl_, result)) {
    case SSL_ERROR_WANT_READ: return Step::WantRead;
    case SSL_ERROR_WANT_WRITE: return Step::WantWrite;
    // broken_ stays false here, so Close may still answer with its own close_notify.
    case SSL_ERROR_ZERO_RETURN: return Step::Failed;  // close_notify from the peer
    default:
        // After a syscall or protocol error OpenSSL must not be asked to shut down.
        broken_ = true;
        ERR_clear_error();
        return Step::Failed;
    }
}

asio::awaitable<bool> TlsSocket::Wait(asio::ip::tcp::socket::wait_type type)
{
    if (!socket_.is_open())
        co_return false;
    const auto [error] = co_await socket_.async_wait(type, asio::as_tuple(asio::use_awaitable));
    // Close may have run during the wait, so the socket is checked again before OpenSSL touches
    // it.
    co_return !error && socket_.is_open();
}

template <typename Call>
asio::awaitable<int> TlsSocket::Drive(Call call)
{
    while (socket_.is_open()) {
        // The error queue belongs to the thread and SSL_get_error looks at it, so an entry left by
        // another connection would make this call seem failed.
        ERR_clear_error();
        const int result = call();
        switch (Classify(result)) {
        case Step::Done: co_return result;
        case Step::WantRead:
            if (!co_await Wait(asio::ip::tcp::socket::wait_read))
                co_return 0;
            break;
        case Step::WantWrite:
            if (!co_await Wait(asio::ip::tcp::socket::wait_write))
                co_return 0;
            break;
        case Step::Failed: co_return 0;
        }
    }
    co_return 0;
}

asio::awaitable<bool> TlsSocket::Handshake()
{
    established_ = co_await Drive([this] { return SSL_do_handshake(ssl_); }) > 0;
    co_return established_;
}

asio::awaitable<std::size_t> TlsSocket::ReadSome(char* data, std::size_t size)
{
    const int wanted = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    const int read = co_await Drive([&] { return SSL_read(ssl_, data, wanted); });
    co_return static_cast<std::size_t>(std::max(read, 0));
}

asio::awaitable<bool> TlsSocket::WriteAll(std::string_view data)
{
    while (!data.empty()) {
        const int chunk = static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX));
        // After a wait OpenSSL needs the same buffer again, which `data` still is.
        const int written = co_await Drive([&] { return SSL_write(ssl_, data.data(), chunk); });
        if (written <= 0)
            co_return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    co_return true;
}

std::size_t TlsSocket::TryWrite(std::string_view data)
{
    std::size_t written = 0;
    while (written < data.size() && socket_.is_open()) {
        // Cut the same way as in WriteAll, so its retry repeats the pointer and length of the
        // write OpenSSL has pending.
        const int chunk = static_cast<int>(std::min<std::size_t>(data.size() - written, INT_MAX));
        ERR_clear_error();
        const int result = SSL_write(ssl_, data.data() + written, chunk);
        if (Classify(result) != Step::Done)
            break;  // WriteAll takes it from here (or finds the connection broken)
        written += static_cast<std::size_t>(result);
    }
    return written;
}

asio::awaitable<bool> TlsSocket::WaitReadable()
{
    // Bytes OpenSSL has already taken off the socket do not make it readable again, so waiting for
    // them could last forever.
    if (SSL_has_pending(ssl_))
        co_return true;
    co_return co_await Wait(asio::ip::tcp::socket::wait_read);
}

void TlsSocket::Close()
{
    if (!socket_.is_open())
        return;
    if (established_ && !broken_) {
        ERR_clear_error();
        SSL_shutdown(ssl_);  // one try: close_notify if the socket takes it now
        ERR_clear_error();
    }
    // The peer may already be gone, which makes shutdown fail; the socket is closed either way.
    boost::system::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

}  // namespace Korvel::AccountServer
