/*
 * Puts itself in place as the log's sink on construction and appends the entries it receives to a
 * list, which the queries read under the same mutex.
 */
#include "Engine/Core/LogCapture.h"

#include <algorithm>

namespace Engine {

LogCapture::LogCapture(bool alsoToStderr)
{
    // The lambda holds `this`. Captures that overlap must end in reverse order, since each puts
    // back the sink it found.
    previous_ = Log::SetSink([this, alsoToStderr](const LogEntry& entry) {
        {
            // The inner block ends the lock before the stderr write, so the list isn't held during
            // output.
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        }
        if (alsoToStderr)
            Log::WriteToStderr(entry);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t LogCapture::Count(LogLevel level, std::string_view message) const
{
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message == message;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
        [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
