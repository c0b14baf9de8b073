#pragma once

#include <vector>

namespace TestSupport {

// A TCP port on 127.0.0.1 that takes connections into its backlog and never says a word: a
// server that accepts and never answers, or a witness that nothing connected.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Connections made so far (they are taken off the backlog and held open).
    int Connections();

    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    int socket_ = -1;
    int port_ = 0;
    int connections_ = 0;
    std::vector<int> held_;
};

}  // namespace TestSupport
