/*
 * Turns changes of the correct-answer streak into one animation at a time on the indicator.
 * UpdateUI compares the new streak with the remembered one, so other state changes leave a running
 * animation alone. Grow and Empty share the root's scale and the group's opacity, which is why the
 * handle is stopped before either is started.
 */
#include "WordConnect/Demo/Scripts/StreakUI.h"

#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Tweening::Easing;
using Tweening::VynTween;

namespace {

constexpr float growSeconds = 0.35f;
constexpr float growFromScale = 1.4f;
constexpr float emptySeconds = 0.3f;
constexpr float emptyToScale = 0.6f;

}  // namespace

void StreakUI::SetParts(Engine::RectTransform* root, Engine::TextLabel* label, Engine::CanvasGroup* group)
{
    _root = root;
    _label = label;
    _group = group;
}

void StreakUI::OnEnable()
{
    StateUpdateUI::OnEnable();
    // Hidden until a streak reaches ShownFrom; Grow is what makes the group opaque again.
    _group->SetAlpha(0.0f);
}

void StreakUI::UpdateUI(const WordConnectState& state)
{
    const int32_t previous = _streak;
    // Stored before the comparison returns or branches: 1 to 2 grows, 3 to 0 empties, and 0 to 1
    // starts nothing.
    _streak = state.CorrectAnswerStreak;
    if (_streak == previous)
        return;
    // A word below the run's start leaves an emptying indicator to finish: cut short, it would
    // keep the old run half shown.
    if (_streak >= ShownFrom) {
        _animation.Stop();
        _label->SetText(Caption(_streak));
        _animation = StartRoutine(Grow());
    } else if (previous >= ShownFrom) {
        _animation.Stop();
        _animation = StartRoutine(Empty());
    }
}

Engine::Routine StreakUI::Grow()
{
    _group->SetAlpha(1.0f);
    const auto scale = [this](float s) { _root->SetLocalScale({s, s, 1.0f}); };
    Engine::Routine tween = VynTween::ValueC(growFromScale, 1.0f, growSeconds, 0.0f, Easing::EASE_OUT_BACK, scale, [scale] { scale(1.0f); });
    co_await std::move(tween);
}

Engine::Routine StreakUI::Empty()
{
    const auto step = [this](float t) {
        // Halfway, at t = 0.5, the scale is 1 - 0.4 * 0.5 = 0.8 and the opacity 0.5.
        const float s = 1.0f + (emptyToScale - 1.0f) * std::clamp(t, 0.0f, 1.0f);
        _root->SetLocalScale({s, s, 1.0f});
        _group->SetAlpha(1.0f - std::clamp(t, 0.0f, 1.0f));
    };
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, emptySeconds, 0.0f, Easing::EASE_IN_QUAD, step, [step] { step(1.0f); });
    co_await std::move(tween);
}

}  // namespace Vyn::WordConnect::Demo
