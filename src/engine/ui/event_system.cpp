/*
 * Turns the frame's pointer input and queued actions into handler calls on scene objects. Update
 * gathers the actions into pending_, and Dispatch passes each to Move, Press, Release or Scroll,
 * which share data_ as the event payload. Press records the press and drag targets that later
 * moves and the release act on, and Release clears them. A static list of enabled systems decides
 * which one does this work.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_routing.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {
std::vector<EventSystem*>& Live() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::current() {
    // OnEnable appends, so the last element was enabled latest; when it is disabled, the one
    // before it takes over again.
    return Live().empty() ? nullptr : Live().back();
}

void EventSystem::OnEnable() {
    Live().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Live(), this);
}

bool EventSystem::IsPressing(const GameObject* object) const {
    // A press over empty space sets pressed_ with a null press_, so a null object is rejected
    // rather than matched against it.
    return pressed_ && object != nullptr && press_.Get() == object;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks, so a handler that reads the selection sees the new object, and
    // selecting that same object again returns early.
    selected_ = object;
    if (auto* handler = EventRouting::HandlerOn<IDeselectHandler>(old)) handler->OnDeselect();
    if (auto* handler = EventRouting::HandlerOn<ISelectHandler>(object)) handler->OnSelect();
}

void EventSystem::QueueClick(glm::vec2 position) {
    Queue({PointerActionType::Down, position, {}});
    Queue({PointerActionType::Up, position, {}});
}

void EventSystem::SendClick(GameObject* object) {
    // Works on a copy, so naming this object as the pressed one leaves a real press in progress
    // untouched.
    PointerEventData data = data_;
    data.pointerPress = object;
    EventRouting::Bubble<IPointerClickHandler>(object, [&data](auto& h) { h.OnPointerClick(data); });
}

void EventSystem::SendPointerUp(GameObject* object) {
    PointerEventData data = data_;
    data.pointerPress = object;
    EventRouting::Bubble<IPointerUpHandler>(object, [&data](auto& h) { h.OnPointerUp(data); });
}

// Replays the input layer's pointer events one by one, so two clicks within a frame stay two clicks.
void EventSystem::ReadInput() {
    for (const InputEvent& event : Input::FrameEvents()) {
        switch (event.type) {
            case InputEventType::PointerMove:
                // Comparing with lastPosition_ instead would let a queued click elsewhere make a
                // resting pointer look as if it had moved.
                if (event.position != lastInputPosition_)
                    pending_.push_back({PointerActionType::Move, event.position, {}});
                break;
            case InputEventType::PointerDown:
                if (event.button == 0) pending_.push_back({PointerActionType::Down, event.position, {}});
                break;
            case InputEventType::PointerUp:
                if (event.button == 0) pending_.push_back({PointerActionType::Up, event.position, {}});
                break;
            case InputEventType::Wheel:
                pending_.push_back({PointerActionType::Wheel, event.position, event.wheel});
                break;
            default:
                break;
        }
        lastInputPosition_ = event.position;
    }
}

void EventSystem::Update() {
    // A system that is not current returns before touching queued_, so its queued actions wait
    // until it becomes current.
    if (current() != this) return;
    pending_.clear();
    ReadInput();
    pending_.insert(pending_.end(), queued_.begin(), queued_.end());
    // Emptied before dispatch: an action queued by a handler goes to the next Update and cannot
    // grow pending_ while the loop walks it.
    queued_.clear();
    for (const PointerAction& action : pending_)
        Dispatch(action);
}

void EventSystem::Dispatch(const PointerAction& action) {
    switch (action.type) {
        case PointerActionType::Move:
            Move(action.position);
            break;
        case PointerActionType::Down:
            // Moving first brings hover, delta and position up to date, since a queued press may
            // land where no move was reported.
            Move(action.position);
            Press(action.position);
            break;
        case PointerActionType::Up:
            Move(action.position);
            Release(action.position);
            break;
        case PointerActionType::Wheel:
            Scroll(action.position, action.wheel);
            break;
    }
}

GameObject* EventSystem::HitAt(glm::vec2 position) {
    const auto hit = UiSystem::Raycast(position);
    return hit ? hit->gameObject : nullptr;
}

void EventSystem::Move(glm::vec2 position) {
    // A negative previous x, such as the initial -1, counts as no position yet, so the first move
    // has a zero delta instead of a jump.
    data_.delta = lastPosition_.x < 0.0f ? glm::vec2(0.0f) : position - lastPosition_;
    data_.position = position;
    lastPosition_ = position;
    GameObject* hit = HitAt(position);
    GameObject* enter = EventRouting::FindHandler<IPointerEnterHandler>(hit);
    GameObject* old = hovered_.Get();
    if (enter != old) {
        // Set before the exit and enter calls, so a handler that asks for hovered() gets the new
        // object.
        hovered_ = enter;
        EventRouting::Bubble<IPointerExitHandler>(old, [this](auto& h) { h.OnPointerExit(data_); });
        if (enter != nullptr) EventRouting::HandlerOn<IPointerEnterHandler>(enter)->OnPointerEnter(data_);
    }
    if (!pressed_) return;
    GameObject* drag = drag_.Get();
    if (drag == nullptr) return;
    // At the default threshold of 5, an offset of (3, 4) from the press point has length 5 and
    // starts the drag; (3, 3), about 4.24, does not. The same move then also sends OnDrag if its
    // delta is not zero.
    if (!data_.dragging && glm::length(position - data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        data_.pointerDrag = drag;
        if (auto* h = EventRouting::HandlerOn<IBeginDragHandler>(drag)) h->OnBeginDrag(data_);
    }
    if (data_.dragging && data_.delta != glm::vec2(0.0f)) {
        if (auto* h = EventRouting::HandlerOn<IDragHandler>(drag)) h->OnDrag(data_);
    }
}

void EventSystem::Press(glm::vec2 position) {
    GameObject* hit = HitAt(position);
    data_.pressPosition = position;
    data_.dragging = false;
    data_.rawPointerPress = hit;
    pressed_ = true;
    rawPress_ = hit;
    // Searched from the hit, apart from the press target, so a child can take the press while an
    // ancestor takes the drag.
    drag_ = EventRouting::FindHandler<IDragHandler>(hit);
    data_.pointerDrag = drag_.Get();
    GameObject* press = EventRouting::FindHandler<IPointerDownHandler>(hit);
    // Without this fallback an object that handles only clicks would never become the press
    // target, and Release could not match it.
    if (press == nullptr) press = EventRouting::FindHandler<IPointerClickHandler>(hit);
    press_ = press;
    data_.pointerPress = press;
    // Selection changes before OnPointerDown, so a down handler that selects something else has
    // the last word.
    SetSelectedGameObject(EventRouting::FindHandler<ISelectHandler>(hit));
    if (press != nullptr) {
        if (auto* h = EventRouting::HandlerOn<IPointerDownHandler>(press)) h->OnPointerDown(data_);
    }
}

void EventSystem::Release(glm::vec2 position) {
    if (!pressed_) return;
    // Cleared first, so IsPressing is already false inside the up, click and end-drag handlers.
    pressed_ = false;
    GameObject* press = press_.Get();
    if (press != nullptr) {
        if (auto* h = EventRouting::HandlerOn<IPointerUpHandler>(press)) h->OnPointerUp(data_);
    }
    // The target is looked up again after OnPointerUp, so the click depends on what is under the
    // pointer by then.
    GameObject* clickTarget = EventRouting::FindHandler<IPointerClickHandler>(HitAt(position));
    if (press != nullptr && clickTarget == press && !data_.dragging) {
        if (auto* h = EventRouting::HandlerOn<IPointerClickHandler>(press)) h->OnPointerClick(data_);
    }
    if (data_.dragging) {
        if (auto* h = EventRouting::HandlerOn<IEndDragHandler>(drag_.Get())) h->OnEndDrag(data_);
    }
    // Held until now so that the click test and the up and end-drag handlers can still tell a drag
    // from a plain press.
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    press_.Reset();
    drag_.Reset();
    rawPress_.Reset();
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 wheel) {
    data_.scrollDelta = wheel;
    EventRouting::Bubble<IScrollHandler>(HitAt(position), [this](auto& h) { h.OnScroll(data_); });
}

}  // namespace Engine
