/*
 * Finds a day's level by repeated draws, each with a generator seeded from the date and the
 * attempt number. A draw picks answers from the pool and has the builder lay them out; the first
 * that works is returned, and running out of attempts throws. LevelJson and DictionaryJson each
 * generate the level again, so their texts belong together only because equal dates lead to equal
 * draws.
 */
#include "WordConnect/Daily/DailyPuzzle.h"

#include "WordConnect/Daily/DailyAnswerPicker.h"
#include "WordConnect/Daily/DailyLevelBuilder.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/DictionaryFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"

#include <cstdint>
#include <stdexcept>

namespace Vyn::WordConnect::Daily {
namespace {

// A 32-bit mix (the MurmurHash3 finaliser), so that neighbouring days and draws start far apart.
uint32_t Mixed(uint32_t value)
{
    // Each step can be undone, so different inputs keep different results; zero stays zero.
    value ^= value >> 16;
    value *= 0x85EBCA6Bu;
    value ^= value >> 13;
    value *= 0xC2B2AE35u;
    value ^= value >> 16;
    return value;
}

uint32_t SeedOf(DailyDate date, int attempt)
{
    // Unsigned arithmetic wraps modulo 2^32. Attempt 0 mixes to 0, so a day's first seed depends
    // on the day number alone.
    return Mixed(static_cast<uint32_t>(date.DaysSinceEpoch()) * 0x9E3779B9u + Mixed(static_cast<uint32_t>(attempt)));
}

}  // namespace

DailyPuzzle DailyPuzzle::Load(const std::filesystem::path& assetsFolder)
{
    const auto words = WordList::Load(assetsFolder / WordList::RelativePath);
    const auto clues = ClueBank::Load(assetsFolder / ClueBank::RelativePath);
    return DailyPuzzle(*words, *clues);
}

DailyPuzzle::DailyPuzzle(const WordList& words, const ClueBank& clues) : pool_(words, clues) {}

std::shared_ptr<WordConnectConfigurationData> DailyPuzzle::Generate(DailyDate date) const
{
    for (int attempt = 0; attempt < MaximumAttempts; ++attempt) {
        // A new generator per attempt makes its numbers independent of how many the failed draws
        // used up.
        Engine::RandomGenerator random(SeedOf(date, attempt));
        const auto answers = DailyAnswerPicker::Pick(pool_, random);
        if (!answers)
            continue;
        if (auto level = DailyLevelBuilder::Build(date, *answers, random))
            return level;
    }
    throw std::runtime_error("no daily puzzle for " + date.ToString() + " in " + std::to_string(MaximumAttempts) +
                             " draws: the word list holds too few answer words with clues that share letters");
}

// Generate returns a level or throws, so the result is dereferenced without a null test.
std::string DailyPuzzle::LevelJson(DailyDate date) const { return LevelFile::ToJson(*Generate(date)); }

std::string DailyPuzzle::DictionaryJson(DailyDate date) const { return DictionaryFile::ToJson(*Generate(date)->DictionaryAsset()); }

}  // namespace Vyn::WordConnect::Daily
