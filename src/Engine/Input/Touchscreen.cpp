/*
 * Assigns finger ids to a fixed set of touch slots and keeps a separate primary touch as a copy of
 * one of them. Begin, move and end update a slot and then call MirrorIfPrimary, which copies it
 * when its index equals primarySlot_. BeginFrame ages the slots and the primary alike, which frees
 * ended slots for later begins.
 */
#include "Engine/Input/Touchscreen.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {

Touchscreen::Touchscreen() : InputDevice(InputDeviceType::Touchscreen, "Touchscreen"), primary_(this, "primaryTouch")
{
    touches_.reserve(maxTouches);
    for (int i = 0; i < maxTouches; ++i)
        touches_.emplace_back(this, "touch" + std::to_string(i));
}

Touchscreen* Touchscreen::current()
{
    Touchscreen& touchscreen = InputSystem::touchscreen();
    return touchscreen.added() ? &touchscreen : nullptr;
}

ButtonControl* Touchscreen::FindButton(std::string_view path)
{
    if (path == primary_.pressControl().path())
        return &primary_.pressControl();
    for (TouchControl& touch : touches_) {
        if (path == touch.pressControl().path())
            return &touch.pressControl();
    }
    return nullptr;
}

int Touchscreen::FindInProgress(int touchId) const
{
    for (int i = 0; i < maxTouches; ++i) {
        // The id alone is not enough: a slot that ended this frame still holds its old id, and a
        // finger reusing that id must get a new slot.
        if (touches_[i].isInProgress() && touches_[i].touchId() == touchId)
            return i;
    }
    return -1;
}

bool Touchscreen::AnyInProgress() const
{
    for (const TouchControl& touch : touches_) {
        if (touch.isInProgress())
            return true;
    }
    return false;
}

void Touchscreen::MirrorIfPrimary(int slot, ButtonChanges& changes)
{
    if (slot == primarySlot_)
        primary_.Mirror(touches_[slot], changes);
}

void Touchscreen::BeginTouch(int touchId, Vector2 position, ButtonChanges& changes)
{
    if (const int ongoing = FindInProgress(touchId); ongoing >= 0) {
        MoveTouch(touchId, position);  // a repeated begin of a live finger is a move
        return;
    }
    for (int i = 0; i < maxTouches; ++i) {
        // A slot that ended this frame is not None yet: if touch0 has just lifted, a new finger
        // takes touch1.
        if (touches_[i].phase() != TouchPhase::None)
            continue;
        // Tested before Begin, or the new touch itself would count as in progress and could never
        // become primary.
        if (!AnyInProgress() && !primary_.isInProgress())
            primarySlot_ = i;
        touches_[i].Begin(touchId, position, changes);
        MirrorIfPrimary(i, changes);
        return;
    }
}

void Touchscreen::MoveTouch(int touchId, Vector2 position)
{
    const int slot = FindInProgress(touchId);
    if (slot < 0)
        return;
    touches_[slot].Move(position);
    // A move leaves the press as it was, so the list Mirror needs is thrown away.
    ButtonChanges none;
    MirrorIfPrimary(slot, none);
}

void Touchscreen::EndTouch(int touchId, Vector2 position, TouchPhase endPhase, ButtonChanges& changes)
{
    const int slot = FindInProgress(touchId);
    if (slot < 0)
        return;
    touches_[slot].End(position, endPhase, changes);
    // Mirrors while primarySlot_ still matches; clearing it first would leave the primary touch
    // pressed. Fingers still down are not promoted afterwards, as -1 matches no slot.
    MirrorIfPrimary(slot, changes);
    if (slot == primarySlot_)
        primarySlot_ = -1;
}

void Touchscreen::BeginFrame()
{
    primary_.BeginFrame();
    for (TouchControl& touch : touches_)
        touch.BeginFrame();
}

void Touchscreen::Reset()
{
    primary_.Reset();
    for (TouchControl& touch : touches_)
        touch.Reset();
    primarySlot_ = -1;
}

}  // namespace Engine
