/*
 * Gathers formatted request lines in memory and hands them to a writer in batches. Record appends
 * to pending_ under mutex_; the text goes out when the flusher thread's interval ends, when it
 * reaches FlushBytes, or on a direct Flush. Flush takes writeMutex_ before mutex_ and calls the
 * writer with only writeMutex_ held, so slow output does not block threads that merely append.
 */
#include "AccountServer/Http/AccessLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Korvel::AccountServer {
namespace {

constexpr auto FlushInterval = std::chrono::milliseconds(200);
// Gathered text beyond this is written at once instead of at the next interval.
constexpr std::size_t FlushBytes = 256 * 1024;
constexpr std::size_t MaxPathLength = 200;

std::string Timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no fraction of a second, so the milliseconds are taken apart here:
    // 1746093600123 % 1000 gives 123, appended as ".123Z".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof(text) - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

// flusher_ is the last member declared, so the mutexes, the condition variable and stopping_ exist
// before its thread starts using them.
AccessLog::AccessLog(Writer writer) : writer_(std::move(writer)), flusher_([this] { FlushLoop(); }) {}

AccessLog::~AccessLog()
{
    {
        std::lock_guard lock(mutex_);
        // Set under mutex_, so the flusher cannot miss the wake-up between testing the flag and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    flusher_.join();
    // The loop may have seen the stop just after a flush; lines recorded since then are written
    // here.
    Flush();
}

void AccessLog::Record(const Entry& entry)
{
    char duration[32];
    std::snprintf(duration, sizeof(duration), " %.3fms\n", entry.seconds * 1000);
    std::string line = Timestamp();
    line.append(" ").append(entry.client).append(" ").append(entry.method).append(" ").append(entry.route);
    line.append(" ").append(std::to_string(entry.status)).append(duration);
    bool full = false;
    {
        std::lock_guard lock(mutex_);
        pending_ += line;
        full = pending_.size() >= FlushBytes;
    }
    if (full)
        Flush();
}

void AccessLog::Flush()
{
    // One writer at a time keeps the lines in order.
    std::lock_guard write(writeMutex_);
    std::string lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(pending_);
    }
    if (!lines.empty())
        writer_(lines);
}

void AccessLog::FlushLoop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, FlushInterval, [this] { return stopping_; });
        // Flush locks mutex_ itself, so calling it with the lock held would deadlock.
        lock.unlock();
        Flush();
        lock.lock();
    }
}

std::string AccessLog::SafePath(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string safe;
    for (const char c : path.substr(0, MaxPathLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && byte != '%') {
            safe += c;
        } else {
            safe += '%';
            // The high four bits give the first digit and the low four the second: byte 0xE9
            // becomes "%E9", a space "%20".
            safe += hex[byte >> 4];
            safe += hex[byte & 0x0F];
        }
    }
    return safe.empty() ? "-" : safe;
}

void AccessLog::WriteToStandardOutput(std::string_view lines)
{
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
}

}  // namespace Korvel::AccountServer
