/*
 * Runs one touch through its phases and keeps its press button in step. Begin, Move and End apply
 * events within a frame, and BeginFrame ages the result when the next one starts. Begin, End and
 * Mirror append the press to the caller's list when Set returns true.
 */
#include "Engine/Input/TouchControl.h"

namespace Engine {

TouchControl::TouchControl(InputDevice* device, const std::string& path)
    : path_(path), press_(device, path + "/press")
{
}

void TouchControl::Begin(int touchId, Vector2 position, ButtonChanges& changes)
{
    touchId_ = touchId;
    position_ = position;
    startPosition_ = position;
    phase_ = TouchPhase::Began;
    if (press_.Set(true))
        changes.push_back(&press_);
}

void TouchControl::Move(Vector2 position)
{
    position_ = position;
    if (phase_ != TouchPhase::Began)  // a touch that began this frame stays Began for the frame
        phase_ = TouchPhase::Moved;
}

void TouchControl::End(Vector2 position, TouchPhase endPhase, ButtonChanges& changes)
{
    position_ = position;
    // isInProgress turns false here, yet the phase is not None until BeginFrame, so the end stays
    // visible and the slot stays taken.
    phase_ = endPhase;
    if (press_.Set(false))
        changes.push_back(&press_);
}

void TouchControl::Mirror(const TouchControl& source, ButtonChanges& changes)
{
    touchId_ = source.touchId_;
    position_ = source.position_;
    startPosition_ = source.startPosition_;
    phase_ = source.phase_;
    if (press_.Set(source.press_.isPressed()))
        changes.push_back(&press_);
}

void TouchControl::BeginFrame()
{
    // Has to run before the frame's events; run after them, it would turn a new Began into
    // Stationary at once.
    press_.BeginFrame();
    if (phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved)
        phase_ = TouchPhase::Stationary;
    else if (phase_ == TouchPhase::Ended || phase_ == TouchPhase::Canceled)
        phase_ = TouchPhase::None;
}

void TouchControl::Reset()
{
    press_.Reset();
    touchId_ = 0;
    position_ = {};
    startPosition_ = {};
    phase_ = TouchPhase::None;
}

}  // namespace Engine
