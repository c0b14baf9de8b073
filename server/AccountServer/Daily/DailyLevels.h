#pragma once

#include "AccountServer/Daily/DailyBounds.h"
#include "WordConnect/Daily/DailyDate.h"
#include "WordConnect/Daily/DailyPuzzle.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Korvel::AccountServer {

// The daily levels as the game plays them, rebuilt with the game's own generator from the word
// list and clue bank of an assets folder, and what each allows. A level is built once and its
// bounds kept for the last few days asked for (results are taken for two days at a time); a day
// being built makes the others wait, which happens once a day.
class DailyLevels {
public:
    using DailyDate = Vyn::WordConnect::Daily::DailyDate;

    // Reads the word list and clue bank; throws when they are missing or malformed.
    explicit DailyLevels(const std::filesystem::path& assetsFolder);

    DailyBounds BoundsOf(DailyDate date);

private:
    static constexpr std::size_t KeptDays = 3;

    Vyn::WordConnect::Daily::DailyPuzzle puzzle_;
    std::mutex mutex_;
    std::map<DailyDate, DailyBounds> bounds_;
};

}  // namespace Korvel::AccountServer
