#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstddef>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

namespace Korvel::AccountServer {

// TLS on a non-blocking socket, with OpenSSL reading and writing the socket itself and the
// event loop only waiting for readiness. So a connection holds no buffers of its own while it
// waits, and OpenSSL gives its record buffers back between requests. Every operation reports
// failure (a broken or closed connection, a socket closed by Close) as false or 0.
class TlsSocket {
public:
    // Throws std::runtime_error when OpenSSL cannot make the connection's state.
    TlsSocket(boost::asio::ip::tcp::socket socket, ssl_ctx_st* context);
    ~TlsSocket();
    TlsSocket(const TlsSocket&) = delete;
    TlsSocket& operator=(const TlsSocket&) = delete;

    boost::asio::awaitable<bool> Handshake();
    // Up to `size` decrypted bytes; 0 when the connection ended.
    boost::asio::awaitable<std::size_t> ReadSome(char* data, std::size_t size);
    boost::asio::awaitable<bool> WriteAll(std::string_view data);
    // Writes what the socket takes now, without waiting; returns how many bytes that was. The
    // rest must follow through WriteAll, as the very next write. May run on another thread while
    // the connection's coroutine waits for it, never beside another use of the socket.
    std::size_t TryWrite(std::string_view data);
    // Returns once bytes can be read without waiting (some may already be decrypted).
    boost::asio::awaitable<bool> WaitReadable();

    // Sends close_notify when the connection is still sound and closes the socket; waits in
    // progress end with failure.
    void Close();

    boost::asio::ip::tcp::socket& Socket() { return socket_; }

private:
    enum class Step { Done, WantRead, WantWrite, Failed };
    Step Classify(int result);
    boost::asio::awaitable<bool> Wait(boost::asio::ip::tcp::socket::wait_type type);
    template <typename Call>
    boost::asio::awaitable<int> Drive(Call call);

    boost::asio::ip::tcp::socket socket_;
    ssl_st* ssl_ = nullptr;
    bool broken_ = false;
    bool established_ = false;
};

}  // namespace Korvel::AccountServer
