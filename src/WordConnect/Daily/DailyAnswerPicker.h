#pragma once

#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Daily/DailyWordPool.h"

#include <optional>
#include <vector>

namespace Vyn::WordConnect::Daily {

// Draws the letters and answers of one daily puzzle: a wheel grown from random words of the pool
// that share letters, until it holds its drawn size of 5 to 7 letters, then 5 to 8 of the words it
// spells: the words that made the wheel (so the answers need every letter) and random others,
// those of three letters or more first.
class DailyAnswerPicker {
public:
    static constexpr int MinimumWheelLetters = 5;
    static constexpr int MaximumWheelLetters = 7;
    static constexpr int MinimumAnswers = 5;
    static constexpr int MaximumAnswers = 8;

    // The answers, the words that made the wheel first; none when this draw found no wheel of
    // enough letters or words.
    static std::optional<std::vector<const DailyWordPool::Word*>> Pick(const DailyWordPool& pool, Engine::RandomGenerator& random);
};

}  // namespace Vyn::WordConnect::Daily
