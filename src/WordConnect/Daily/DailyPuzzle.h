#pragma once

#include "WordConnect/Daily/DailyDate.h"
#include "WordConnect/Daily/DailyWordPool.h"
#include "WordConnect/Runtime/Scripts/DataScripts/ClueBank.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vyn::WordConnect::Daily {

// The daily puzzle: one level per calendar day, the same for every player. Its letters, answers
// and layout follow from the date alone through a seeded generator of plain integer arithmetic, so
// the game and the account server build byte-identical levels from the same assets. Immutable
// once loaded; Generate may run on several threads at once.
class DailyPuzzle {
public:
    // Reads Words/vi-words.json and Words/vi-clues.json of an assets folder; throws AssetError
    // when one is missing or malformed.
    static DailyPuzzle Load(const std::filesystem::path& assetsFolder);
    DailyPuzzle(const WordList& words, const ClueBank& clues);

    // Draws tried for one day before it gives up; every day of the shipped word list needs a few.
    static constexpr int MaximumAttempts = 1000;

    // The day's level, as the game plays a level file: 5 to 7 wheel letters, 5 to 8 answer words
    // of the word list with their clues, laid out and valid. A draw that makes no such level is
    // followed by the next draw of the same day. Throws std::runtime_error when MaximumAttempts
    // draws make none (a word list far too small).
    std::shared_ptr<WordConnectConfigurationData> Generate(DailyDate date) const;
    // The day's level as a level file's text (its dictionary is named "daily-YYYY-MM-DD").
    std::string LevelJson(DailyDate date) const;
    // The day's dictionary as a dictionary file's text: the answers with their clues.
    std::string DictionaryJson(DailyDate date) const;

private:
    DailyWordPool pool_;
};

}  // namespace Vyn::WordConnect::Daily
