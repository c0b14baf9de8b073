#pragma once

#include "Engine/UI/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine {

class EventSystem;

// Turns the pointer state of this frame into pointer events: touches when any are on the screen,
// otherwise the mouse with its left button. Enter and exit follow the topmost hit; a press goes
// to the first object up from the hit that handles it; the click to the pressed object when the
// release is over it; a drag starts once the pointer has moved the drag threshold from the press.
class PointerInputModule {
public:
    PointerInputModule() = default;
    // A copy (of a cloned event system) tracks no pointers yet.
    PointerInputModule(const PointerInputModule&) {}
    PointerInputModule& operator=(const PointerInputModule&) = delete;

    void Process(EventSystem& system);
    const PointerEventData* Find(int pointerId) const;

private:
    bool ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
    PointerEventData& DataFor(int pointerId, bool& created);
    void Raycast(EventSystem& system, PointerEventData& data);

    void ProcessPress(EventSystem& system, PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(EventSystem& system, PointerEventData& data);
    static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace Engine
