/*
 * Turns a short list of placed words into a complete level configuration held in memory, with its
 * dictionary, layout and hint balances.
 */
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

namespace ScreenTests {

using namespace Vyn::WordConnect;

std::shared_ptr<WordConnectConfigurationData> MakeLevel(const std::vector<PlacedWord>& words, int letterHints, int wordHints,
                                                        int clueHints)
{
    auto dictionary = std::make_shared<WordHintDictionary>();
    dictionary->AssetName = "test";
    std::vector<WordVector> vectors;
    for (const PlacedWord& placed : words) {
        // One pair serves both the dictionary entry and the placed word, so the two cannot
        // disagree on word or clue.
        auto pair = std::make_shared<WordHintPair>(WordHintPair{placed.word, placed.hint});
        dictionary->WordHintPairs.push_back(pair);
        vectors.emplace_back(pair, GridPosition(placed.x, placed.y), placed.isDown);
    }
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetDictionaryAsset(dictionary);
    level->SetWordVectors(std::move(vectors));
    level->SetLetterHintsAvailable(letterHints);
    level->SetWordHintsAvailable(wordHints);
    level->SetDescriptionHintsAvailable(clueHints);
    return level;
}

std::shared_ptr<WordConnectConfigurationData> StoneLevel()
{
    // Columns count from 0: s t o n e puts the n at x = 3, where "notes" starts. The balances are
    // the defaults of MakeLevel.
    return MakeLevel({{u"stone", 0, 0, false, u"Hòn đá"}, {u"notes", 3, 0, true, u"Những ghi chép"}, {u"set", 0, 0, true, u"Một bộ"}});
}

}  // namespace ScreenTests
