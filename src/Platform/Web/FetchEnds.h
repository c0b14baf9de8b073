#pragma once

#include <emscripten/fetch.h>

#include <vector>

namespace Platform {

// The browser reports the end of a transfer from its event loop, between frames; the ends wait here
// until the next frame's poll hands them to their requests.
class FetchEnds {
public:
    struct End {
        emscripten_fetch_t* fetch;
        int status;  // of a whole reply; 0 when none came (network, TLS, timeout)
    };

    FetchEnds() = delete;

    // The success and error callback of every transfer.
    static void Record(emscripten_fetch_t* fetch);
    static std::vector<End> Take();
    // Frees a transfer that has ended. One still in flight is left to end first: the browser
    // writes into it until then.
    static void Free(emscripten_fetch_t* fetch);
    static bool Ended(const emscripten_fetch_t* fetch);
};

}  // namespace Platform
