/*
 * Sends log messages to one replaceable sink, stderr by default. A single mutex guards both the
 * sink and the calls Write makes to it, so entries from several threads reach it one at a time.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink()
{
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    // Held while the sink runs: a sink that logs or calls SetSink would lock the non-recursive
    // mutex again.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink())
        CurrentSink()(LogEntry{level, std::string(message)});
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    // Hands back the previous sink so the caller can restore it; an empty one discards messages.
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::WriteToStderr(const LogEntry& entry)
{
    std::fprintf(stderr, "[%s] %s\n", LevelName(entry.level), entry.message.c_str());
}

}  // namespace Engine
