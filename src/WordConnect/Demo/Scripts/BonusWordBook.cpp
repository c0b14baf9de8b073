/*
 * Converts between the game's UTF-16 words and the UTF-8 strings of the progress store, on reading
 * and on recording.
 */
#include "WordConnect/Demo/Scripts/BonusWordBook.h"

#include "Engine/Core/Text.h"
#include "Progress/BonusWordStore.h"
#include "Progress/CoinRules.h"

namespace Vyn::WordConnect::Demo {

using Korvel::WordConnect::BonusWordStore;
using Korvel::WordConnect::CoinRules;

std::vector<std::u16string> BonusWordBook::FoundIn(int levelNumber)
{
    std::vector<std::u16string> words;
    for (const std::string& word : BonusWordStore::FoundIn(levelNumber))
        words.push_back(Engine::Text::ToUtf16(word));
    return words;
}

void BonusWordBook::Record(int levelNumber, const std::u16string& word)
{
    // The coin rate is handed over with the word, so the reward needs no second call from here.
    BonusWordStore::Record(levelNumber, Engine::Text::ToUtf8(word), CoinRules::PerBonusWord);
}

}  // namespace Vyn::WordConnect::Demo
