/*
 * Turns a date and its picked answers into a playable level. Build names the level, wraps the
 * answers in a new dictionary and sets hints and timing, then has the layout search arrange that
 * dictionary's words and stores the result beside the letter grid made from it. A layout that
 * drops a word or a validator complaint gives null, which lets the caller try another draw.
 */
#include "WordConnect/Daily/DailyLevelBuilder.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLayoutSearch.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <cstdio>

namespace Vyn::WordConnect::Daily {
namespace {

using Answers = std::vector<const DailyWordPool::Word*>;

// Full bonus for an instant finish, half at the expected time, none at twice the expected time.
Engine::AnimationCurve TimeBonusCurve()
{
    return Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, -0.75f, -0.75f}, {2.0f, 0.0f, 0.0f, 0.0f}});
}

// Ten seconds a word plus three a letter, to the nearest five seconds.
int32_t ExpectedSeconds(const Answers& answers)
{
    int32_t seconds = 0;
    for (const DailyWordPool::Word* word : answers)
        seconds += 10 + 3 * static_cast<int32_t>(word->text.size());
    // Adding 2 before the integer division rounds to the nearest multiple of 5: words of 3 and 4
    // letters give 19 + 22 = 41, then 43 / 5 * 5 = 40.
    return (seconds + 2) / 5 * 5;
}

// "Thử thách DD/MM/YYYY", the day as Vietnamese dates are written.
std::u16string GameName(DailyDate date)
{
    char day[16];
    // The date takes ten characters and a terminator; the size argument keeps a longer result from
    // running past the buffer.
    std::snprintf(day, sizeof day, "%02u/%02u/%04d", date.Day(), date.Month(), date.Year());
    return u"Thử thách " + Engine::Text::ToUtf16(day);
}

std::shared_ptr<WordHintDictionary> Dictionary(DailyDate date, const Answers& answers)
{
    auto dictionary = std::make_shared<WordHintDictionary>();
    dictionary->AssetName = DailyLevelBuilder::DictionaryName(date);
    dictionary->DictionaryName = Engine::Text::ToUtf16(dictionary->AssetName);
    for (const DailyWordPool::Word* word : answers)
        dictionary->WordHintPairs.push_back(std::make_shared<WordHintPair>(WordHintPair{word->text, word->clue}));
    return dictionary;
}

void SetPlay(WordConnectConfigurationData& level, const Answers& answers)
{
    const auto count = static_cast<int32_t>(answers.size());
    // Integer division steps the counts up with level size, and the added 1 keeps each above zero.
    // Eight answers give 2 word hints, 3 letter hints and 3 description hints.
    level.SetWordHintsAvailable(1 + count / 5);
    level.SetLetterHintsAvailable(1 + count / 3);
    level.SetDescriptionHintsAvailable(1 + count / 4);
    level.SetCompletionPointTimeCurve(TimeBonusCurve());
    level.SetExpectedTimeCompletion(ExpectedSeconds(answers));
}

}  // namespace

std::string DailyLevelBuilder::DictionaryName(DailyDate date) { return "daily-" + date.ToString(); }

std::shared_ptr<WordConnectConfigurationData> DailyLevelBuilder::Build(DailyDate date, const Answers& answers,
                                                                       Engine::RandomGenerator& random)
{
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetGameName(GameName(date));
    level->SetDictionaryAsset(Dictionary(date, answers));
    SetPlay(*level, answers);
    // Reads the dictionary back from the level, so SetDictionaryAsset must have run before this.
    std::vector<WordVector> layout = CrosswordLayoutSearch::Best(*level->DictionaryAsset(), LayoutRuns, random);
    if (layout.size() != answers.size())
        return nullptr;
    // Must come before the next line, which moves `layout` away.
    auto letters = std::make_shared<LetterGrid>(CrosswordLetterGrid::Build(layout));
    level->SetWordVectors(std::move(layout));
    level->SetCrosswordLetters(std::move(letters));
    // Checked last, when the dictionary, word vectors and letters are all in place.
    if (!LevelValidator::Problems(*level).empty())
        return nullptr;
    return level;
}

}  // namespace Vyn::WordConnect::Daily
