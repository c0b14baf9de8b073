#pragma once

#include "Engine/Core/Routine.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform {

// One HTTP exchange: on libcurl's multi interface, or the browser's fetch in the browser build
// (WebTransfer). Transfers advance once per frame in the engine's early update, on the main thread;
// a routine waits for completion with `co_await request` on a shared_ptr to it. Certificates are
// always verified. Destroying a request in flight aborts it.
class WebRequest final : public Engine::CustomYieldInstruction {
public:
    // ReplyTooLarge: the reply body went past maxReplyBytes and the exchange was broken off.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, ReplyTooLarge };

    // The whole exchange (connect, send, receive) must end within this many seconds of the
    // engine's real-time clock, so a test host steps it like any other real-time wait.
    static constexpr double timeoutSeconds = 15.0;
    // No reply the game reads comes near this; an endless or huge body is refused, not kept.
    static constexpr size_t maxReplyBytes = 1024 * 1024;

    WebRequest(std::string method, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string body);
    // Starts the exchange; a request is sent at most once.
    void Send();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // The HTTP status of a completed exchange; 0 when none was received (no connection, timeout,
    // TLS failure, a reply too large, or an exchange that broke off).
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return text_; }
    const std::string& error() const { return error_; }
    bool keepWaiting() const override { return sent_ && !isDone(); }

    // A CA certificate file (PEM) trusted besides the system's, for a development server; empty
    // for none.
    static void SetExtraCaFile(std::string path);
    static const std::string& extraCaFile();
    // Number of requests in flight.
    static size_t ActiveCount();

private:
    friend class WebRequestPoller;
    friend class WebTransfer;

    // Takes the next bytes of the reply; false, keeping none of it, once it grows past maxReplyBytes.
    bool Append(const char* data, size_t size);
    // A whole reply came with this HTTP status (its text is in place).
    void Complete(long status);
    void Fail(std::string error);

    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string body_;
    bool hasBody_ = false;
    bool sent_ = false;
    bool tooLarge_ = false;
    double deadline_ = 0.0;
    void* transfer_ = nullptr;  // the exchange in flight, WebTransfer's
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
};

}  // namespace Platform
