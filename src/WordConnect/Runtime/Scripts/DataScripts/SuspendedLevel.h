#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

class WordConnectState;

// A level left unfinished, as it stood: the words found, the hint bookkeeping, the hint balances,
// the points, the streak and the time played, with the level's own words so that a record is
// never applied to another level. Kept as JSON text.
struct SuspendedLevel {
    struct Entry {
        std::u16string word;
        std::vector<bool> lettersRevealed;
        bool descriptionRevealed = false;

        bool operator==(const Entry&) const = default;
    };

    std::vector<std::u16string> words;         // the level's words, in layout order
    std::vector<std::u16string> foundWords;    // in the order found
    std::vector<Entry> openHints;              // words neither found nor fully revealed, in layout order
    std::vector<Entry> completelyHinted;       // in the order completed
    std::u16string clueWord;                   // the word whose clue is shown; empty for none
    int32_t letterHints = 0;
    int32_t wordHints = 0;
    int32_t descriptiveHints = 0;
    int32_t score = 0;
    int32_t streakBonus = 0;
    int32_t streak = 0;
    double elapsedSeconds = 0.0;

    static SuspendedLevel Of(const WordConnectState& state, double elapsedSeconds);
    // Onto the fresh state of a level just started: false, changing nothing, when the record
    // does not belong to that level.
    bool ApplyTo(WordConnectState& state) const;

    std::string ToJson() const;
    // None for text that is not a record of this kind.
    static std::optional<SuspendedLevel> FromJson(const std::string& text);

    bool operator==(const SuspendedLevel&) const = default;

private:
    bool Fits(const WordConnectState& state) const;
};

}  // namespace Vyn::WordConnect
