#pragma once

#include <cstddef>

namespace Platform {

class WebRequest;

// What moves a WebRequest's bytes: the HTTPS module's transport on the desktop (libcurl's multi
// interface, HttpsModule), the browser's fetch in the browser build (Web/WebTransfer.cpp). Main
// thread only.
class WebTransfer {
public:
    WebTransfer() = delete;

    // Starts the request's exchange; on failure the request fails at once.
    static void Start(WebRequest& request);
    // Moves data and completes the requests whose exchange ended; once per frame.
    static void Advance();
    // Frees the request's exchange, aborting it when still in flight.
    static void Release(WebRequest& request);
};

}  // namespace Platform
