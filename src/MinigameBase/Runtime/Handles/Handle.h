/*
 * Turns the pointer callbacks the UI makes on this component into events that subclasses and other
 * objects can subscribe to. Each override raises its matching event at once with the same
 * PointerEventData reference, and nothing is kept between callbacks. A subclass can therefore
 * react through a subscription instead of an override, as MoveHandle does with Drag.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/PointerEventData.h"

namespace Vyn::MinigameBase::Handles {

// Passes the pointer's callbacks on a UI element on as events of the same names.
class Handle : public Engine::Behaviour,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IDragHandler,
               public Engine::IPointerExitHandler,
               public Engine::IPointerEnterHandler,
               public Engine::IPointerClickHandler {
public:
    ENGINE_COMPONENT(Handle)

    Engine::Event<Engine::PointerEventData&> PointerDown;
    Engine::Event<Engine::PointerEventData&> PointerUp;
    // MoveHandle subscribes its own Move here while it is enabled, so other subscribers share the
    // event with that movement.
    Engine::Event<Engine::PointerEventData&> Drag;
    Engine::Event<Engine::PointerEventData&> Exit;
    Engine::Event<Engine::PointerEventData&> Enter;
    Engine::Event<Engine::PointerEventData&> Click;

    void OnPointerDown(Engine::PointerEventData& eventData) override { PointerDown.Raise(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { PointerUp.Raise(eventData); }
    void OnDrag(Engine::PointerEventData& eventData) override { Drag.Raise(eventData); }
    void OnPointerExit(Engine::PointerEventData& eventData) override { Exit.Raise(eventData); }
    void OnPointerEnter(Engine::PointerEventData& eventData) override { Enter.Raise(eventData); }
    void OnPointerClick(Engine::PointerEventData& eventData) override { Click.Raise(eventData); }
};

}  // namespace Vyn::MinigameBase::Handles
