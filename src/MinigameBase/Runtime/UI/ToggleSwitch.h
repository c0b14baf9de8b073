#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace Vyn::MinigameBase::UI {

// The toggle on its object drawn as a switch: the knob slides to the track's right end while it
// is on and to its left end while it is off, however the state was set.
class ToggleSwitch : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ToggleSwitch)

    static constexpr float SlideSeconds = 0.15f;

    // The knob is anchored at the track's centre; it travels `reach` either side of it.
    void SetKnob(Engine::RectTransform* knob, float reach);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float TargetX(bool on) const { return on ? _reach : -_reach; }

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::RectTransform> _knob;
    float _reach = 0.0f;
    bool _shownOn = false;
    Engine::RoutineHandle _slide;
};

}  // namespace Vyn::MinigameBase::UI
