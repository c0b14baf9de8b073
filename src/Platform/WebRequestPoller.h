#pragma once

#include <cstddef>

namespace Platform {

class WebRequest;

// The requests in flight, advanced by an early-update frame hook that is installed with the first
// request: their transfers move, and those past their deadline fail.
class WebRequestPoller {
public:
    static void Add(WebRequest& request);
    static void Remove(WebRequest& request);
    static size_t ActiveCount();
    // One step of every transfer: moves data, completes finished exchanges, expires late ones.
    static void Poll();
    // The request in flight whose transfer is `transfer`; null when none is.
    static WebRequest* Owner(const void* transfer);

private:
    struct State;
    static State& state();
    static void ExpireLateTransfers();
};

}  // namespace Platform
