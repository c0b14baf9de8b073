/*
 * Opens a loopback port that takes connections but never reads or answers, so a client connects
 * and then waits in vain.
 */
#include "Support/SilentListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport {
namespace {

int BoundSocket(int* port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("silent listener: bind failed");
    socklen_t length = sizeof(address);
    // Binding to port 0 made the system choose one; this reads back which.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

SilentListener::SilentListener()
{
    socket_ = BoundSocket(&port_);
    if (listen(socket_, 16) != 0)
        throw std::runtime_error("silent listener: listen failed");
    // Without this, accept in Connections would wait for a client instead of failing when the
    // queue is empty.
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
}

SilentListener::~SilentListener()
{
    for (int fd : held_)
        close(fd);
    close(socket_);
}

// Takes in what has queued up since the last call and returns the running total. The sockets stay
// open, so clients see no close.
int SilentListener::Connections()
{
    for (int fd = accept(socket_, nullptr, nullptr); fd >= 0; fd = accept(socket_, nullptr, nullptr)) {
        held_.push_back(fd);
        ++connections_;
    }
    return connections_;
}

int SilentListener::ClosedPort()
{
    int port = 0;
    // The socket never listened and is closed at once, which leaves a port number where a
    // connection is refused unless another process takes it.
    close(BoundSocket(&port));
    return port;
}

}  // namespace TestSupport
