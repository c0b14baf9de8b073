/*
 * Checks progress records and brings them to one fixed shape, so that levels can be found by
 * position. Normalizing places the entries into a blank record and then checks the run of
 * completed levels; merging normalizes both sides before combining them. Bad input there ends in
 * an exception, while the unlock test answers false.
 */
#include "Progress/ProgressRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Korvel::WordConnect {
namespace {

[[noreturn]] void Fail(std::string_view message)
{
    throw std::invalid_argument(std::string(message));
}

ProgressData EmptyCanonical()
{
    ProgressData result;
    result.levels.resize(ProgressRules::LevelCount);
    for (int i = 0; i < ProgressRules::LevelCount; ++i)
        result.levels[i].levelNumber = i + 1;
    return result;
}

}  // namespace

ProgressData ProgressRules::Normalize(const ProgressData& data)
{
    if (data.levels.size() > static_cast<size_t>(LevelCount))
        Fail(InvalidProgress);
    ProgressData result = EmptyCanonical();
    std::array<bool, LevelCount> seen{};
    for (const LevelProgress& entry : data.levels) {
        // Validity comes first: it proves the level number is 1 to 60, which keeps the index into
        // seen within bounds. A repeated level fails even when both entries are equal.
        if (!IsValidEntry(entry) || seen[entry.levelNumber - 1])
            Fail(InvalidLevel);
        seen[entry.levelNumber - 1] = true;
        result.levels[entry.levelNumber - 1] = entry;
    }
    // Checked once all entries are placed, because input order is free: completed levels 2, 1
    // pass, level 2 alone fails.
    RequireUnbrokenRun(result);
    return result;
}

ProgressData ProgressRules::Normalize(const std::optional<ProgressData>& data)
{
    if (!data)
        Fail(InvalidProgress);
    return Normalize(*data);
}

ProgressData ProgressRules::Merge(const ProgressData& left, const ProgressData& right)
{
    ProgressData merged = Normalize(left);
    const ProgressData other = Normalize(right);
    // Needs no second run check: levels 1 to 3 merged with 1 to 5 give 1 to 5, again unbroken.
    for (int i = 0; i < LevelCount; ++i) {
        merged.levels[i].score = std::max(merged.levels[i].score, other.levels[i].score);
        merged.levels[i].completed = merged.levels[i].completed || other.levels[i].completed;
    }
    return merged;
}

ProgressData ProgressRules::Merge(const std::optional<ProgressData>& left, const std::optional<ProgressData>& right)
{
    if (!left || !right)
        Fail(InvalidProgress);
    return Merge(*left, *right);
}

bool ProgressRules::IsUnlocked(const ProgressData& data, int level)
{
    if (level < 1 || level > LevelCount)
        return false;
    for (int i = 0; i < level - 1; ++i) {
        if (static_cast<size_t>(i) >= data.levels.size() || !data.levels[i].completed)  // short records stay in bounds
            return false;
    }
    return true;
}

bool ProgressRules::IsValidEntry(const LevelProgress& entry)
{
    const bool knownLevel = entry.levelNumber >= 1 && entry.levelNumber <= LevelCount;
    const bool scoreInRange = std::isfinite(entry.score) && entry.score >= 0.0f && entry.score <= 1.0f;
    // A completed level may score 0; an uncompleted one with 0.4 is refused.
    return knownLevel && scoreInRange && (entry.completed || entry.score == 0.0f);
}

void ProgressRules::RequireUnbrokenRun(const ProgressData& canonical)
{
    bool passedUncompleted = false;
    for (const LevelProgress& entry : canonical.levels) {
        if (entry.completed && passedUncompleted)
            Fail(SkippedLevel);
        passedUncompleted = passedUncompleted || !entry.completed;
    }
}

}  // namespace Korvel::WordConnect
