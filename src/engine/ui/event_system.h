// Turns the pointer into UI events. Each frame it reads the input layer's pointer events of the frame
// (move, press, release, wheel, in the order they happened) into a queue, adds what code queued, and
// dispatches one action at a time, raycasting again before each, so a handler that hides a page or turns
// its raycaster off is respected by the very next action.
// Semantics: a press goes to the topmost raycast target, bubbling to the nearest down handler (or else
// click handler), which becomes the press target; drags and the release go to the press target (and the
// drag handler found from the hit); a click is a press and a release on the same handler without a drag
// in between. Enter and exit follow the hovered object. The current selection changes on press (to the
// nearest select handler under the pointer, or none) or from code.
// One event system is current: the most recently enabled live one.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

enum class PointerActionType { Move, Down, Up, Wheel };

struct PointerAction {
    PointerActionType type = PointerActionType::Move;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
};

class EventSystem : public Component {
    ENGINE_COMPONENT(EventSystem, "Engine.EventSystem")
    ENGINE_EXECUTION_ORDER(-1000)
public:
    float dragThreshold = 5.0f;  // pixels the pointer must move after a press before a drag starts

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    void ClearSelection() { SetSelectedGameObject(nullptr); }
    GameObject* hovered() const { return hovered_.Get(); }
    bool IsPressing(const GameObject* object) const;

    // Actions dispatched with this frame's input, after it.
    void Queue(const PointerAction& action) { queued_.push_back(action); }
    void QueueClick(glm::vec2 position);
    // Sent straight to the handler found from the object (bubbling up).
    void SendClick(GameObject* object);
    void SendPointerUp(GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReadInput();
    void Dispatch(const PointerAction& action);
    void Move(glm::vec2 position);
    void Press(glm::vec2 position);
    void Release(glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 wheel);
    GameObject* HitAt(glm::vec2 position);

    std::vector<PointerAction> queued_;
    std::vector<PointerAction> pending_;
    PointerEventData data_;
    Ref<GameObject> selected_;
    Ref<GameObject> hovered_;
    Ref<GameObject> press_;
    Ref<GameObject> rawPress_;
    Ref<GameObject> drag_;
    bool pressed_ = false;
    glm::vec2 lastPosition_{-1.0f};
    glm::vec2 lastInputPosition_{-1.0f};  // what the input layer said last, apart from queued moves
};

}  // namespace Engine
