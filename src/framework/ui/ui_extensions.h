// Pointer listeners added to UI objects from code, through the object's event trigger.
#pragma once

#include <functional>

#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {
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
};

}  // namespace Virelo
