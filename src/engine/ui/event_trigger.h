// Callbacks for pointer and selection events on one object, by event type, for objects that need a reaction
// without a component of their own (a screen that listens for a press on a panel). It handles every pointer
// event type, so none bubbles past it to its parents, whether or not it has an entry for that type.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace Engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
    ENGINE_COMPONENT(EventTrigger, "Engine.EventTrigger")
public:
    // The entry for the type, made on first use. Selection events pass no pointer data: their listeners get a
    // default one.
    UiEvent<PointerEventData&>& On(EventTriggerType type);
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
        On(type).AddListener(std::move(listener));
    }
    bool HasEntry(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }
    void OnScroll(PointerEventData& data) override { Raise(EventTriggerType::Scroll, data); }
    void OnSelect() override;
    void OnDeselect() override;

private:
    struct Entry {
        EventTriggerType type;
        UiEvent<PointerEventData&> callback;
    };
    void Raise(EventTriggerType type, PointerEventData& data);
    // Entries live behind pointers: a listener may add an entry while its own runs.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Engine
