/*
 * Starts the timer if asked to and writes its time into the label from a routine that runs while
 * the component is enabled.
 */
#include "MinigameBase/Runtime/Timer/TimerUI.h"

#include "Engine/Core/Log.h"

#include <cstdio>

namespace Vyn::MinigameBase::Timer {

std::string TimerUI::Format(ITimer::Duration time)
{
    // Fractions are cut off: 3903.7 s becomes 3903, which gives 65 % 60 = 5 minutes and 3 seconds,
    // "05:03".
    const auto seconds = static_cast<long long>(time.count());
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    return text;
}

void TimerUI::Awake() { _timer = GetComponent<ITimer>(); }

void TimerUI::OnEnable()
{
    // Without a text the timer is not started either.
    if (!_text) {
        Engine::Log::Error(MissingTextError);
        return;
    }
    if (_startWhenEnabled && _timer)
        _timer->Begin();
    _showing.Stop();  // a routine still waiting from an earlier enable would show the time twice
    _showing = StartRoutine(ShowTime());
}

Engine::Routine TimerUI::ShowTime()
{
    while (enabled()) {
        // The wait comes first, so the label keeps its old text for the first second.
        co_await Engine::WaitForSeconds{INTERVAL_SECONDS};
        if (_text && _timer)
            _text->SetText(Format(_timer->TimePassed()));
    }
}

}  // namespace Vyn::MinigameBase::Timer
