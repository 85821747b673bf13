#include "framework/ui/ui_extensions.h"

#include "engine/core/game_object.h"

namespace Virelo {

void UIExtensions::AddPointerListener(Engine::GameObject* gameObject, Engine::EventTriggerType type,
                                      PointerAction action) {
    if (gameObject == nullptr || !action) return;
    auto* trigger = gameObject->GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = gameObject->AddComponent<Engine::EventTrigger>();
    trigger->AddListener(type, std::move(action));
}

void UIExtensions::AddPointerListener(Engine::Component* component, Engine::EventTriggerType type,
                                      PointerAction action) {
    AddPointerListener(component != nullptr ? component->gameObject() : nullptr, type, std::move(action));
}

}  // namespace Virelo
