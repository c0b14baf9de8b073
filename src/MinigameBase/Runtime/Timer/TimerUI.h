#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "MinigameBase/Runtime/Timer/ITimer.h"

#include <string>

namespace Vyn::MinigameBase::Timer {

// Shows the timer on the same object as "mm:ss", once a second while enabled.
class TimerUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(TimerUI)

    static constexpr float INTERVAL_SECONDS = 1.0f;
    static constexpr const char* MissingTextError = "Missing text object for UITimer.";

    void SetText(Engine::TextLabel* text) { _text = text; }
    void SetStartWhenEnabled(bool start) { _startWhenEnabled = start; }

    // Whole hours are dropped: 1:05:03 reads "05:03".
    static std::string Format(ITimer::Duration time);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine ShowTime();

    Engine::Ref<Engine::TextLabel> _text;
    Engine::Ref<ITimer> _timer;
    bool _startWhenEnabled = false;
    Engine::RoutineHandle _showing;
};

}  // namespace Vyn::MinigameBase::Timer
