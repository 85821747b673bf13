#include "framework/ui/ui_extensions.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/tween/tween.h"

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

void UIExtensions::SimulateClick(Engine::Button* button) {
    if (button == nullptr) return;
    if (Engine::EventSystem* events = Engine::EventSystem::current())
        events->SetSelectedGameObject(button->gameObject());
    const Engine::Ref<Engine::Button> target(button);
    Tween::NextFrames(
        [target] {
            Engine::Button* clicked = target.Get();
            if (clicked == nullptr) return;
            Engine::PointerEventData data;
            data.button = 0;  // left
            data.pointerPress = clicked->gameObject();
            data.rawPointerPress = clicked->gameObject();
            clicked->OnPointerClick(data);
            Tween::DelayedCall(kSelectionClearDelay, [] {
                if (Engine::EventSystem* events = Engine::EventSystem::current()) events->ClearSelection();
            });
        },
        1, true, UpdateMethod::Update, button);
}

}  // namespace Virelo
