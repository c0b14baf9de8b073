/*
 * Turns each frame's touch or mouse state into enter, exit, press, click, drag, drop and scroll
 * calls on UI objects. Process refreshes the input, then runs the touches, and the mouse only if
 * no touch was active. Each pointer keeps a PointerEventData in pointers_ between frames; its
 * position and raycast are refreshed first, since the press, release, move and drag steps read
 * them. A press records which objects will get the up, click and drag calls, and the release uses
 * those records and then clears them.
 */
#include "Engine/UI/PointerInputModule.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int mousePointerId = -1;
constexpr float doubleClickSeconds = 0.3f;

// Walks up from a, starting with a itself, to the first object that has b below it. The result is
// null when either is null or they are in separate trees, which makes the caller's walks run to
// the top.
GameObject* FindCommonRoot(GameObject* a, GameObject* b)
{
    if (!a || !b)
        return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent()) {
        if (b->transform()->IsChildOf(t))
            return t->gameObject();
    }
    return nullptr;
}

void RemoveHovered(PointerEventData& data, GameObject* object)
{
    auto& hovered = data.hovered;
    hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [object](const Ref<GameObject>& h) { return h.get() == object; }),
                  hovered.end());
}

bool ShouldStartDrag(const PointerEventData& data, int threshold)
{
    if (!data.useDragThreshold)
        return true;
    // Distance is measured from the press point, so slow moves add up over frames. Both sides are
    // squared: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    const Vector2 moved = data.pressPosition - data.position;
    return moved.x * moved.x + moved.y * moved.y >= static_cast<float>(threshold * threshold);
}

}  // namespace

const PointerEventData* PointerInputModule::Find(int pointerId) const
{
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData& PointerInputModule::DataFor(int pointerId, bool& created)
{
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    created = inserted;
    it->second.pointerId = pointerId;
    return it->second;
}

void PointerInputModule::Raycast(EventSystem& system, PointerEventData& data)
{
    system.RaycastAll(data.position, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void PointerInputModule::Process(EventSystem& system)
{
    InputSystem::Update();
    if (!ProcessTouches(system) && InputSystem::mouse().added())
        ProcessMouse(system);
}

bool PointerInputModule::ProcessTouches(EventSystem& system)
{
    const Touchscreen& screen = InputSystem::touchscreen();
    bool any = false;
    for (const TouchControl& touch : screen.touches()) {
        if (touch.phase() == TouchPhase::None)
            continue;
        any = true;
        bool created = false;
        PointerEventData& data = DataFor(touch.touchId(), created);
        // A touch first seen in a later phase, even Ended, still gets its press before its
        // release.
        const bool pressed = created || touch.phase() == TouchPhase::Began;
        const bool released = touch.phase() == TouchPhase::Ended || touch.phase() == TouchPhase::Canceled;
        // A new entry has no earlier position, so its first delta is zero rather than the distance
        // from the origin.
        data.delta = pressed ? Vector2() : touch.position() - data.position;
        data.position = touch.position();
        data.scrollDelta = {};
        data.button = PointerEventData::InputButton::Left;
        if (touch.phase() == TouchPhase::Canceled)
            data.pointerCurrentRaycast = {};
        else
            Raycast(system, data);

        if (pressed) {
            if (data.pointerEnter.get() != data.pointerCurrentRaycast.gameObject.get())
                HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
            ProcessPress(system, data);
        }
        if (released) {
            ProcessRelease(data, true);
            // Erasing destroys the object that data refers to, so nothing may use it after this;
            // hence the continue.
            pointers_.erase(touch.touchId());
            continue;
        }
        ProcessMove(data);
        ProcessDrag(system, data);
    }
    return any;
}

void PointerInputModule::ProcessMouse(EventSystem& system)
{
    const Mouse& mouse = InputSystem::mouse();
    bool created = false;
    PointerEventData& data = DataFor(mousePointerId, created);
    if (created)
        data.position = mouse.position();
    data.delta = mouse.position() - data.position;
    data.position = mouse.position();
    data.scrollDelta = mouse.scroll();
    data.button = PointerEventData::InputButton::Left;
    Raycast(system, data);

    const ButtonControl& left = mouse.leftButton();
    if (left.wasPressedThisFrame()) {
        // A press where the pointer has just arrived enters there first, as a touch does.
        ProcessMove(data);
        ProcessPress(system, data);
    }
    // The press is handled first, so a press and release within one frame can still make a click.
    if (left.wasReleasedThisFrame())
        ProcessRelease(data, false);
    ProcessMove(data);
    ProcessDrag(system, data);

    if (data.IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy(handler, data, &IScrollHandler::OnScroll);
    }
}

void PointerInputModule::ProcessPress(EventSystem& system, PointerEventData& data)
{
    // Weak: the handlers below may destroy what the pointer is over.
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    // With no delta, ProcessDrag does nothing in the frame of the press.
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything that cannot be selected drops the selection (a focused field loses focus).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over.get()) != system.currentSelectedGameObject())
        system.SetSelectedGameObject(nullptr);

    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over.get(), data, &IPointerDownHandler::OnPointerDown);
    if (!pressed)
        pressed = click;

    const float now = Time::unscaledTime();
    // clickTime is the time of the previous press, so a series can go on: presses on one object at
    // 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, though the last comes 0.4 seconds after the
    // first.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < doubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over.get();
    data.pointerClick = click;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.get());
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::ProcessRelease(PointerEventData& data, bool isTouch)
{
    // Weak: the handlers below may destroy what the pointer is over.
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    // Comparing handlers, not the objects hit, lets a press on one child and a release on another
    // click their common parent.
    if (data.pointerClick && data.pointerClick.get() == click && data.eligibleForClick)
        ExecuteEvents::Execute(click, data, &IPointerClickHandler::OnPointerClick);
    // The drop comes before OnEndDrag and while pointerDrag is still set, so the target can see
    // what was dropped.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over.get(), data, &IDropHandler::OnDrop);

    data.eligibleForClick = false;
    // A drag on another object has already cleared pointerPress, so after it the next press starts
    // counting from 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (isTouch) {
        // A lifted finger leaves whatever it was over.
        HandlePointerExitAndEnter(data, nullptr);
    } else if (over.get() != data.pointerEnter.get()) {
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, over.get());
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data)
{
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(EventSystem& system, PointerEventData& data)
{
    if (!data.IsPointerMoving() || !data.pointerDrag)
        return;
    if (!data.dragging && ShouldStartDrag(data, system.pixelDragThreshold())) {
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // Once a drag runs, the pressed object lets go and will not be clicked.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        // pointerClick stays set, so this flag is what stops the click on release. When the
        // pressed and the dragged object are the same, this block is skipped and a click remains
        // possible.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget)
{
    // Without a live entered object there is no branch to walk, so everything still in hovered
    // gets its exit. This also covers an entered object that was destroyed while its parents live
    // on.
    if (!newEnterTarget || !data.pointerEnter) {
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnterTarget)
        return;

    // The common root and what is above it keep their hover: moving from A/B/C to A/D exits C,
    // then B, and enters D, while A gets no call.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnterTarget);
    if (GameObject* previous = data.pointerEnter.get()) {
        for (Transform* t = previous->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            RemoveHovered(data, t->gameObject());
        }
    }
    // Switched between the two walks, so exit handlers see the old object here and enter handlers
    // the new one.
    data.pointerEnter = newEnterTarget;
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

}  // namespace Engine
