#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/Core/Event.h"

#include <deque>

namespace Engine {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll,
};

// A table of pointer events and what each calls. Like any drag handler it takes the drags that
// start on its object (a scroll view above it does not get them).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    ENGINE_COMPONENT(EventTrigger)

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };

    // Entries run in table order; several may share an event type. Entries stay in place as the
    // table grows; add them here (an Entry copied in starts without subscribers, as events do).
    std::deque<Entry>& triggers() { return triggers_; }
    Entry& AddEntry(EventTriggerType type);
    // Appends an entry for `type` calling `handler`.
    Connection Subscribe(EventTriggerType type, Event<PointerEventData&>::DelegateType handler);

    void OnPointerEnter(PointerEventData& eventData) override { Raise(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Raise(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Raise(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Raise(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override
    {
        Raise(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Raise(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Raise(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Raise(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Raise(EventTriggerType::Drop, eventData); }
    void OnScroll(PointerEventData& eventData) override { Raise(EventTriggerType::Scroll, eventData); }

private:
    void Raise(EventTriggerType type, PointerEventData& eventData) const;

    std::deque<Entry> triggers_;
};

}  // namespace Engine
