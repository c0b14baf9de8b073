/*
 * Writes the state's word points plus streak bonus to a label, summed in 64 bits against overflow.
 */
#include "WordConnect/Demo/Scripts/ScoreUI.h"

namespace Vyn::WordConnect::Demo {

void ScoreUI::UpdateUI(const WordConnectState& state)
{
    SetText(std::to_string(static_cast<int64_t>(state.CurrentScore) + state.CurrentStreakBonusScore));
}

void ScoreUI::SetText(const std::string& text) { _textField->SetText(text); }

}  // namespace Vyn::WordConnect::Demo
