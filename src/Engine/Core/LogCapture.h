#pragma once

#include "Engine/Core/Log.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace Engine {

// Collects every log entry while it lives (tests read what was logged); restores the old sink after.
class LogCapture {
public:
    explicit LogCapture(bool alsoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    size_t Count(LogLevel level, std::string_view message) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

}  // namespace Engine
