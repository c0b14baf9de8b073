/*
 * Shows the number of bonus words found and briefly swells the counter on Pop.
 */
#include "WordConnect/Demo/Scripts/BonusWordsUI.h"

#include "VynTween/Runtime/VynTween.h"

#include <cmath>
#include <string>

namespace Vyn::WordConnect::Demo {

using Tweening::Easing;
using Tweening::VynTween;

void BonusWordsUI::UpdateUI(const WordConnectState& state)
{
    if (_textField)
        _textField->SetText(std::to_string(state.BonusWordsFound.size()));
}

void BonusWordsUI::Pop()
{
    auto scale = [this](float t) {
        // Half a sine wave: scale 1 at both ends, and 1 + 0.3 = 1.3 at t = 0.5.
        const float s = 1.0f + (PopScale - 1.0f) * std::sin(t * 3.14159265f);
        transform()->SetLocalScale({s, s, 1.0f});
    };
    // Ends a pop still running, so two routines never set the scale in turn.
    StopAllRoutines();
    StartRoutine(VynTween::ValueC(0.0f, 1.0f, PopSeconds, 0.0f, Easing::EASE_IN_OUT_SINE, scale, [scale] { scale(1.0f); }));
}

}  // namespace Vyn::WordConnect::Demo
