#pragma once

#include "Engine/Input/InputDevice.h"
#include "Engine/Input/TouchControl.h"

#include <vector>

namespace Engine {

// A touch screen with a fixed number of touch slots. The primary touch is the touch that began
// while no other touch was in progress; it stays primary until it ends, and a new one can only
// become primary once every touch has ended.
class Touchscreen final : public InputDevice {
public:
    static constexpr int maxTouches = 10;

    Touchscreen();

    // The attached touch screen, or null. A touch screen attaches when it first reports a touch.
    static Touchscreen* current();

    const TouchControl& primaryTouch() const { return primary_; }
    // Every slot, free ones included (phase None).
    const std::vector<TouchControl>& touches() const { return touches_; }

    ButtonControl* FindButton(std::string_view path) override;

    // Input system only. A touch id that is not in progress is ignored by Move and End; a begin
    // with every slot taken is dropped.
    void BeginTouch(int touchId, Vector2 position, ButtonChanges& changes);
    void MoveTouch(int touchId, Vector2 position);
    void EndTouch(int touchId, Vector2 position, TouchPhase endPhase, ButtonChanges& changes);
    void BeginFrame();
    void Reset();

private:
    int FindInProgress(int touchId) const;
    bool AnyInProgress() const;
    void MirrorIfPrimary(int slot, ButtonChanges& changes);

    std::vector<TouchControl> touches_;
    TouchControl primary_;
    int primarySlot_ = -1;
};

}  // namespace Engine
