/*
 * Passes the letter hint balance to ShowBalance, with a flag that is true while any remain.
 */
#include "WordConnect/Demo/Scripts/LetterHintUI.h"

namespace Vyn::WordConnect::Demo {

void LetterHintUI::UpdateUI(const WordConnectState& state) { ShowBalance(state.LetterHintBalance, state.LetterHintBalance > 0); }

}  // namespace Vyn::WordConnect::Demo
