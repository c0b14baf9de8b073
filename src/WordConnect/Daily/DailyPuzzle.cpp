#include "WordConnect/Daily/DailyPuzzle.h"

#include <stdexcept>

namespace Vyn::WordConnect::Daily {

DailyPuzzle DailyPuzzle::Load(const std::filesystem::path& assetsFolder)
{
    return DailyPuzzle(WordList::Load(assetsFolder / WordList::RelativePath), ClueBank::Load(assetsFolder / ClueBank::RelativePath));
}

DailyPuzzle::DailyPuzzle(std::shared_ptr<const WordList> words, std::shared_ptr<const ClueBank> clues)
    : words_(std::move(words)), clues_(std::move(clues))
{
}

std::shared_ptr<WordConnectConfigurationData> DailyPuzzle::Generate(DailyDate) const
{
    throw std::runtime_error("the daily generator is not built yet");
}

std::string DailyPuzzle::LevelJson(DailyDate) const { throw std::runtime_error("the daily generator is not built yet"); }

std::string DailyPuzzle::DictionaryJson(DailyDate) const { throw std::runtime_error("the daily generator is not built yet"); }

}  // namespace Vyn::WordConnect::Daily
