#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Korvel::AccountServer {

// One line per request on standard output: UTC time, client address, method, route, status
// and duration, e.g. "2025-05-01T10:00:00.123Z 203.0.113.9 GET /api/word-connect/progress 200
// 1.204ms". Never a query, a header or a body, so no token, password or code reaches it. Lines
// are gathered and written a few times a second, not one write per request.
class AccessLog {
public:
    using Writer = std::function<void(std::string_view lines)>;

    struct Entry {
        std::string_view client;
        std::string_view method;
        std::string_view route;
        int status = 0;
        double seconds = 0;
    };

    explicit AccessLog(Writer writer = &WriteToStandardOutput);
    // Writes what is still gathered.
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Record(const Entry& entry);
    // Writes the gathered lines now.
    void Flush();

    // A request path as a log field: bytes outside printable ASCII escaped as %XX, at most
    // 200 characters (for paths that matched no route).
    static std::string SafePath(std::string_view path);
    static void WriteToStandardOutput(std::string_view lines);

private:
    void FlushLoop();

    Writer writer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    std::mutex writeMutex_;
    bool stopping_ = false;
    std::thread flusher_;
};

}  // namespace Korvel::AccountServer
