#include "Engine/UI/EventTrigger.h"

namespace Engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type)
{
    Entry& entry = triggers_.emplace_back();
    entry.eventID = type;
    return entry;
}

Connection EventTrigger::Subscribe(EventTriggerType type, Event<PointerEventData&>::DelegateType handler)
{
    return AddEntry(type).callback.Subscribe(std::move(handler));
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) const
{
    // A callback may add entries; the table is walked by position so that growth is safe.
    for (size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID == type)
            triggers_[i].callback.Raise(eventData);
    }
}

}  // namespace Engine
