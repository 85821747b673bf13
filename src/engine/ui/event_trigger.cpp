/*
 * Keeps callbacks in a list keyed by event type and invokes the matching one when an event
 * arrives. On adds an entry when a type has none, while HasEntry and Raise only search.
 */
#include "engine/ui/event_trigger.h"

#include "engine/ui/pointer_event_data.h"

namespace Engine {

UiEvent<PointerEventData&>& EventTrigger::On(EventTriggerType type) {
    for (auto& entry : entries_) {
        if (entry->type == type) return entry->callback;
    }
    entries_.push_back(std::make_unique<Entry>(Entry{type, {}}));
    return entries_.back()->callback;
}

bool EventTrigger::HasEntry(EventTriggerType type) const {
    for (const auto& entry : entries_) {
        if (entry->type == type) return true;
    }
    return false;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& data) {
    for (auto& entry : entries_) {
        if (entry->type != type) continue;
        entry->callback.Invoke(data);
        // Leaving right after the callback matters: a listener may have added an entry, which can
        // invalidate this loop's iterators.
        return;
    }
}

void EventTrigger::OnSelect() {
    PointerEventData data;
    Raise(EventTriggerType::Select, data);
}

void EventTrigger::OnDeselect() {
    PointerEventData data;
    Raise(EventTriggerType::Deselect, data);
}

}  // namespace Engine
