/*
 * Passes the word hint balance on for display, with a flag that is true only above zero.
 */
#include "WordConnect/Demo/Scripts/WordHintUI.h"

namespace Vyn::WordConnect::Demo {

void WordHintUI::UpdateUI(const WordConnectState& state) { ShowBalance(state.WordHintBalance, state.WordHintBalance > 0); }

}  // namespace Vyn::WordConnect::Demo
