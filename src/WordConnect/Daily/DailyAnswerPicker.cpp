/*
 * Picks one puzzle's letters and answers in two stages: builder words are chained until their
 * combined letters reach a drawn wheel size, then other words spelled by that wheel fill the
 * answers up to a drawn count. All choices come from the one generator passed through, so the
 * number and order of its draws decide the result for a given pool. Answers are pointers into the
 * pool, which must outlive them.
 */
#include "WordConnect/Daily/DailyAnswerPicker.h"

#include <algorithm>

namespace Vyn::WordConnect::Daily {
namespace {

using Word = DailyWordPool::Word;
using Picked = std::vector<const Word*>;

constexpr size_t preferredLength = 3;

// Fisher-Yates on the generator's own draws, the same on every standard library.
template <class T>
void Shuffle(std::vector<T>& items, Engine::RandomGenerator& random)
{
    // Range excludes its upper bound, so the draw covers 0 to i - 1 and an item may stay in place.
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
}

bool SharesALetter(std::u16string_view wheel, std::u16string_view letters)
{
    return std::any_of(letters.begin(), letters.end(), [&](char16_t letter) { return wheel.find(letter) != wheel.npos; });
}

// Compares addresses, not spelling, which works because all pointers come from the same pool.
bool Contains(const Picked& picked, const Word& word) { return std::find(picked.begin(), picked.end(), &word) != picked.end(); }

// A random word of the pool that crosses the wheel on a letter and adds letters without passing
// `size`; none when no word does.
const Word* Extension(const DailyWordPool& pool, const std::u16string& wheel, const Picked& builders, size_t size,
                      Engine::RandomGenerator& random)
{
    std::vector<const Word*> options;
    for (const Word& word : pool.Words()) {
        // The wheel's size if the word were added; equal to the present size means that it brings
        // nothing new.
        const size_t grown = DailyWordPool::Union(wheel, word.letters).size();
        if (grown > wheel.size() && grown <= size && SharesALetter(wheel, word.letters) && !Contains(builders, word))
            options.push_back(&word);
    }
    if (options.empty())
        return nullptr;
    return options[static_cast<size_t>(random.Range(0, static_cast<int>(options.size())))];
}

const Word* FirstWord(const DailyWordPool& pool, size_t size, Engine::RandomGenerator& random)
{
    // Needed as a separate step because an empty wheel shares no letter with any word, so
    // Extension could never start one.
    std::vector<const Word*> options;
    for (const Word& word : pool.Words()) {
        if (word.letters.size() >= preferredLength && word.letters.size() <= size)
            options.push_back(&word);
    }
    if (options.empty())
        return nullptr;
    return options[static_cast<size_t>(random.Range(0, static_cast<int>(options.size())))];
}

// The words that make the wheel, and its letters; fewer letters than the least wheel when the
// pool offers no more.
Picked Builders(const DailyWordPool& pool, std::u16string& wheel, Engine::RandomGenerator& random)
{
    // The + 1 makes the maximum itself a possible draw.
    const auto size = static_cast<size_t>(random.Range(DailyAnswerPicker::MinimumWheelLetters, DailyAnswerPicker::MaximumWheelLetters + 1));
    Picked builders;
    // Each extension adds at least one letter and never passes `size`, so the loop ends, at the
    // latest when no word fits.
    for (const Word* word = FirstWord(pool, size, random); word; word = Extension(pool, wheel, builders, size, random)) {
        builders.push_back(word);
        wheel = DailyWordPool::Union(wheel, word->letters);
        if (wheel.size() == size)
            break;
    }
    return builders;
}

}  // namespace

std::optional<Picked> DailyAnswerPicker::Pick(const DailyWordPool& pool, Engine::RandomGenerator& random)
{
    std::u16string wheel;
    Picked answers = Builders(pool, wheel, random);
    // Tests the least size, not the drawn one: a wheel meant for 7 letters that got stuck at 5 is
    // still used.
    if (wheel.size() < static_cast<size_t>(MinimumWheelLetters))
        return std::nullopt;
    Picked others;
    for (size_t index : pool.SpelledBy(wheel)) {
        if (!Contains(answers, pool.Words()[index]))
            others.push_back(&pool.Words()[index]);
    }
    Shuffle(others, random);
    // Runs after the shuffle and is stable, so the longer words come first while each group keeps
    // its random order.
    std::stable_partition(others.begin(), others.end(), [](const Word* word) { return word->letters.size() >= preferredLength; });
    // Drawn as a target: with too few words the answers may fall short of it, and only fewer than
    // the minimum fails the pick.
    const auto count = static_cast<size_t>(random.Range(MinimumAnswers, MaximumAnswers + 1));
    for (const Word* word : others) {
        if (answers.size() >= count)
            break;
        answers.push_back(word);
    }
    if (answers.size() < static_cast<size_t>(MinimumAnswers))
        return std::nullopt;
    return answers;
}

}  // namespace Vyn::WordConnect::Daily
