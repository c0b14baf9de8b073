#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Input/ButtonControl.h"
#include "Engine/Input/TouchPhase.h"

namespace Engine {

// One touch of a touch screen: its finger id, position (screen pixels, y up), phase and press.
class TouchControl {
public:
    TouchControl(InputDevice* device, const std::string& path);

    int touchId() const { return touchId_; }
    Vector2 position() const { return position_; }
    Vector2 startPosition() const { return startPosition_; }
    TouchPhase phase() const { return phase_; }
    const ButtonControl& press() const { return press_; }
    bool isInProgress() const
    {
        return phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved || phase_ == TouchPhase::Stationary;
    }
    const std::string& path() const { return path_; }

    // Input system only.
    ButtonControl& pressControl() { return press_; }
    void Begin(int touchId, Vector2 position, ButtonChanges& changes);
    void Move(Vector2 position);
    void End(Vector2 position, TouchPhase endPhase, ButtonChanges& changes);
    // Takes another touch's state (the primary touch mirrors one of the touches).
    void Mirror(const TouchControl& source, ButtonChanges& changes);
    // Began and Moved become Stationary; a touch that ended frees its slot.
    void BeginFrame();
    void Reset();

private:
    std::string path_;
    ButtonControl press_;
    int touchId_ = 0;
    Vector2 position_;
    Vector2 startPosition_;
    TouchPhase phase_ = TouchPhase::None;
};

}  // namespace Engine
