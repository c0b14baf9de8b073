/*
 * Builds the JSON text and the file name of a recovery backup as strings, writing no file itself.
 * Text assembles the JSON by hand, with EntryLine giving one escaped line per stored entry. The
 * time inside the text and the stamp in the file name both come from Split, which cuts a clock
 * time into UTC calendar parts, so they follow the same rounding.
 */
#include "Progress/RecoveryBackup.h"

#include "Progress/ProgressStore.h"

#include <cstdio>

namespace Korvel::WordConnect {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

struct UtcParts {
    int year;
    unsigned month, day;
    long hours, minutes, seconds;
    int64_t ticks;  // 100 ns units within the second
};

// Every cut uses floor, which rounds down and not towards zero, so a time before 1970 still gives
// parts that are not negative: a quarter second before the epoch is 1969-12-31 23:59:59 with
// 7,500,000 ticks.
UtcParts Split(RecoveryBackup::Clock::time_point time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time) - day);
    const auto ticks = std::chrono::floor<Ticks>(time) - std::chrono::floor<std::chrono::seconds>(time);
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
            static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
            static_cast<long>(clock.seconds().count()), static_cast<int64_t>(ticks.count())};
}

}  // namespace

std::string RecoveryBackup::Text(Clock::time_point recoveredAt, std::string_view authenticatedProfileId,
                                 const std::vector<Entry>& entries)
{
    std::string text = "{\n";
    text += "  \"recoveredAtUtc\": \"" + RoundTripUtc(recoveredAt) + "\",\n";
    text += "  \"authenticatedProfileId\": \"" + std::string(authenticatedProfileId) + "\",\n";
    text += "  \"entries\": [\n";
    // JSON allows no comma after the last element, so that line ends with a bare newline.
    for (size_t i = 0; i < entries.size(); ++i)
        text += "    " + EntryLine(entries[i]) + (i + 1 < entries.size() ? ",\n" : "\n");
    if (entries.empty())
        text += "\n";
    text += "  ]\n";
    text += "}\n";
    return text;
}

std::string RecoveryBackup::FileName(Clock::time_point now, const Engine::Guid& id)
{
    const UtcParts utc = Split(now);
    char stamp[32];
    // Dividing by 10,000 turns 100 ns ticks into whole milliseconds, cutting the rest: 1,234,567
    // ticks become 123.
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u%02ld%02ld%02ld%03lld", utc.year, utc.month, utc.day, utc.hours,
                  utc.minutes, utc.seconds, static_cast<long long>(utc.ticks / 10'000));
    return "recovery-" + std::string(stamp) + "-" + id.ToStringN() + ".json";
}

std::string RecoveryBackup::RoundTripUtc(Clock::time_point time)
{
    const UtcParts utc = Split(time);
    char text[40];
    // The padding to seven digits keeps the fraction's leading zeros: 4,567 ticks must read
    // .0004567, not .4567.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%07lldZ", utc.year, utc.month, utc.day,
                  utc.hours, utc.minutes, utc.seconds, static_cast<long long>(utc.ticks));
    return text;
}

std::string RecoveryBackup::EntryLine(const Entry& entry)
{
    return "{\"logicalKey\": \"" + ProgressStore::EscapeJson(entry.logicalKey) + "\", \"rawKey\": \"" +
           ProgressStore::EscapeJson(entry.rawKey) + "\", \"rawValue\": \"" + ProgressStore::EscapeJson(entry.rawValue) +
           "\"}";
}

}  // namespace Korvel::WordConnect
