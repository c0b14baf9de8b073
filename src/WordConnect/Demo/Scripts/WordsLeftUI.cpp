/*
 * Writes the crossword's word count minus the words added so far into the label.
 */
#include "WordConnect/Demo/Scripts/WordsLeftUI.h"

#include <string>

namespace Vyn::WordConnect::Demo {

void WordsLeftUI::UpdateUI(const WordConnectState& state)
{
    // Made signed first, since an unsigned difference would wrap below zero.
    const auto left = static_cast<int64_t>(state.WordsInCrossword.size()) - static_cast<int64_t>(state.CorrectlyAddedWords.size());
    _textField->SetText(std::to_string(left));
}

}  // namespace Vyn::WordConnect::Demo
