#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

#include <vector>

namespace Engine {

class Camera;
class GraphicRaycaster;

// One hit of a pointer raycast: topmost first in a sorted list.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    int canvasRank = 0;  // drawing position of the root canvas (later is on top)
    int depth = 0;       // drawing position within its canvas tree
    Vector2 screenPosition;

    bool isValid() const;
};

// The state of one pointer (the mouse, or one touch) as the event system tracks it.
class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;  // -1 the mouse, else the touch id
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over (deepest with a hit)
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerClick;     // the object that will get the click
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> lastPress;        // the object that took the previous press (double clicks)
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f; }
    // The cameras of the canvases hit now and at the press (null for overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace Engine
