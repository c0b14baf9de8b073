#pragma once

#include <chrono>
#include <cstddef>

namespace Korvel::AccountServer {

// What one connection may take of the server. A client gets the time it needs on a slow
// mobile link and no more, so slow or idle sockets cannot pile up: each costs memory, never a
// thread, and is cut off when its time is up.
struct HttpLimits {
    using Seconds = std::chrono::seconds;

    // The TLS handshake: a few round trips, even on a poor mobile link.
    Seconds handshake{10};
    // From the first byte of a request to the end of its headers (a few hundred bytes), and for
    // the body after them (the largest allowed takes seconds even at mobile speeds). A client
    // that trickles its headers a byte at a time (slowloris) is cut off after this.
    Seconds headers{10};
    Seconds body{10};
    // For the reply to be taken by a client that reads slowly.
    Seconds write{10};
    // An open connection between requests. Longer than the game's sync interval (30 seconds by
    // default), so a game keeps one connection instead of a handshake per sync.
    Seconds keepAlive{60};
    // On SIGTERM or SIGINT: requests in flight get this long to be answered.
    Seconds stop{10};

    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxHeaderFields = 100;
    std::size_t maxBodyBytes = 64 * 1024;
    // Open connections; beyond them a connection is answered 503 and closed.
    std::size_t maxConnections = 20000;
};

}  // namespace Korvel::AccountServer
