/*
 * Works out the score and time limits of a day's level and remembers them. The constructor loads
 * the puzzle data once, and BoundsOf then generates a level only for a date it does not hold. One
 * mutex covers the lookup, the generator and the map, so threads may share an instance.
 */
#include "AccountServer/Daily/DailyLevels.h"

#include "WordConnect/Daily/DailyScoreLimits.h"

#include <stdexcept>
#include <string>

namespace Korvel::AccountServer {

using Vyn::WordConnect::Daily::DailyPuzzle;
using Vyn::WordConnect::Daily::DailyScoreLimits;

namespace {

DailyPuzzle LoadPuzzle(const std::filesystem::path& assetsFolder)
{
    try {
        return DailyPuzzle::Load(assetsFolder);
    } catch (const std::exception& error) {
        // Adds what the data is for and which option names the folder, since the loader's own
        // error is only the tail of the message.
        throw std::runtime_error(std::string("the daily puzzle needs the game's word list and clue bank (--assets DIR): ")
            + error.what());
    }
}

}  // namespace

DailyLevels::DailyLevels(const std::filesystem::path& assetsFolder) : puzzle_(LoadPuzzle(assetsFolder)) {}

DailyBounds DailyLevels::BoundsOf(DailyDate date)
{
    // Held while the level is generated too, so two threads asking for the same new day do not
    // both build it.
    std::lock_guard lock(mutex_);
    if (const auto known = bounds_.find(date); known != bounds_.end())
        return known->second;
    const auto level = puzzle_.Generate(date);
    const DailyBounds bounds{DailyScoreLimits::MaxScore(*level), DailyScoreLimits::MinimumSeconds(*level)};
    bounds_.emplace(date, bounds);
    // The map is ordered by date, so the first entry goes when a fourth is added. That may be the
    // one just inserted, which is why the local copy is returned.
    if (bounds_.size() > KeptDays)
        bounds_.erase(bounds_.begin());
    return bounds;
}

}  // namespace Korvel::AccountServer
