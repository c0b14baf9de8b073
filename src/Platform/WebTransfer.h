#pragma once

#include <cstddef>

namespace Platform {

class WebRequest;

// What moves a WebRequest's bytes: libcurl's multi interface on the desktop, the browser's fetch in
// the browser build (Web/WebTransfer.cpp). Main thread only.
class WebTransfer {
public:
    WebTransfer() = delete;

    // Starts the request's exchange; on failure the request fails at once.
    static void Start(WebRequest& request);
    // Moves data and completes the requests whose exchange ended; once per frame.
    static void Advance();
    // Frees the request's exchange, aborting it when still in flight.
    static void Release(WebRequest& request);

private:
    // libcurl's receiver of the reply's bytes.
    static size_t OnData(char* data, size_t size, size_t count, void* request);
};

}  // namespace Platform
