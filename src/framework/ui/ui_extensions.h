// Pointer listeners added to UI objects from code, through the object's event trigger, and a button click
// simulated as a player's tap looks: selected at once, clicked a frame later, deselected shortly after.
#pragma once

#include <functional>

#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {
class Button;
class Component;
class GameObject;
}  // namespace Engine

namespace Virelo {

class UIExtensions {
public:
    using PointerAction = std::function<void(Engine::PointerEventData&)>;

    // Appends a listener of the type to the object's event trigger, adding a trigger when it has none.
    // A null object is ignored.
    static void AddPointerListener(Engine::GameObject* gameObject, Engine::EventTriggerType type,
                                   PointerAction action);
    // The same on the component's object.
    static void AddPointerListener(Engine::Component* component, Engine::EventTriggerType type,
                                   PointerAction action);

    // Seconds of scaled time after the click before the selection is cleared.
    static constexpr float kSelectionClearDelay = 0.2f;

    // Selects the button's object in the current event system now; after one unscaled frame sends the button
    // a left-button click (unless it is gone by then), then clears the selection after kSelectionClearDelay.
    // Without an event system the click still happens. A null button is ignored.
    static void SimulateClick(Engine::Button* button);
};

}  // namespace Virelo
