/*
 * Tells ShowBalance the clue balance and whether a clue can be used, which takes a positive
 * balance and an unseen clue; an empty option list has none.
 */
#include "WordConnect/Demo/Scripts/DescriptiveHintButtonUI.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

void DescriptiveHintButtonUI::UpdateUI(const WordConnectState& state)
{
    const auto& options = state.HintOptions;
    const bool unseenClue = std::any_of(options.begin(), options.end(),
                                        [](const std::shared_ptr<HintOption>& hint) { return !hint->DescriptionRevealed; });
    ShowBalance(state.DescriptiveHintBalance, state.DescriptiveHintBalance > 0 && unseenClue);
}

}  // namespace Vyn::WordConnect::Demo
