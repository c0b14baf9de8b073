#include "Engine/UI/EventTrigger.h"

namespace Engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type)
{
    Entry& entry = triggers_.emplace_back();
    entry.eventID = type;
    return entry;
}

EventTrigger::Entry& EventTrigger::AddListener(EventTriggerType type, UIEvent<PointerEventData&>::Listener listener)
{
    Entry& entry = AddEntry(type);
    entry.callback.AddListener(std::move(listener));
    return entry;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) const
{
    // A callback may add entries; the table is walked by position so that growth is safe.
    for (size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID == type)
            triggers_[i].callback.Invoke(eventData);
    }
}

}  // namespace Engine
