/*
 * Tracks which letters of a word and whether its clue have been revealed; the flags start in the
 * constructor and the setters only turn them on.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/HintOption.h"

#include <algorithm>

namespace Vyn::WordConnect {

// LetterRevealed is sized from the member Word, since the parameter was already moved from. An
// empty clue counts as revealed.
HintOption::HintOption(std::u16string wordHintOption, std::u16string descriptionHint)
    : Word(std::move(wordHintOption)),
      WordDescription(std::move(descriptionHint)),
      LetterRevealed(Word.size(), false),
      DescriptionRevealed(WordDescription.empty())
{
}

void HintOption::SetLetterRevealed(int index) { LetterRevealed[static_cast<size_t>(index)] = true; }

void HintOption::SetWordRevealed() { std::fill(LetterRevealed.begin(), LetterRevealed.end(), true); }

void HintOption::SetDescriptionRevealed() { DescriptionRevealed = true; }

bool HintOption::AllLettersRevealed() const
{
    return std::all_of(LetterRevealed.begin(), LetterRevealed.end(), [](bool revealed) { return revealed; });
}

}  // namespace Vyn::WordConnect
