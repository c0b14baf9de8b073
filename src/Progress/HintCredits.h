/*
 * Holds three counters and selects one by hint kind, for reading or for changing in place.
 */
#pragma once

#include <cstdint>

namespace Korvel::WordConnect {

enum class HintKind { Letter, Word, Clue };

// Hints bought with coins and not yet used up, per kind.
struct HintCredits {
    int32_t letter = 0;
    int32_t word = 0;
    int32_t clue = 0;

    // A kind other than Letter or Word selects clue, so a new enumerator needs its own branch.
    int32_t& Of(HintKind kind) { return kind == HintKind::Letter ? letter : kind == HintKind::Word ? word : clue; }
    // The cast reuses the selection above; nothing is written.
    int32_t Of(HintKind kind) const { return const_cast<HintCredits&>(*this).Of(kind); }
    bool Empty() const { return letter == 0 && word == 0 && clue == 0; }

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("letter", self.letter);
        visit("word", self.word);
        visit("clue", self.clue);
    }

    bool operator==(const HintCredits&) const = default;
};

}  // namespace Korvel::WordConnect
