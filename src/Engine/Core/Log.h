#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The platform's debug log. Thread-safe: SDK stand-ins may log from worker threads.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink (the default writes to stderr); returns the previous one.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(const LogEntry& entry);
};

}  // namespace Engine
