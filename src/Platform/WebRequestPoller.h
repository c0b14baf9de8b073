#pragma once

#include <cstddef>

namespace Platform {

class WebRequest;

// The libcurl multi handle shared by all requests, advanced by an early-update frame hook that is
// installed with the first request.
class WebRequestPoller {
public:
    static void Add(WebRequest& request);
    static void Remove(WebRequest& request);
    static size_t ActiveCount();
    // One step of every transfer: moves data, completes finished exchanges, expires late ones.
    static void Poll();

private:
    struct State;
    static State& state();
    static void CompleteFinishedTransfers();
    static void ExpireLateTransfers();
};

}  // namespace Platform
