// A bare system-message overlay for tests: the parts SystemMessage needs, with no look.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/system_message/system_message.h"

namespace FrameworkTest {

// A null parent leaves the rect at the root. The cast holds because the object is created with a
// RectTransform as its transform.
inline Engine::RectTransform* MakeOverlayRect(const char* name, Engine::GameObject* parent) {
    return static_cast<Engine::RectTransform*>(Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                                                   name, parent != nullptr ? parent->transform() : nullptr)
                                                   ->transform());
}

// Becomes the instance when it starts (the next frame), unless another copy started first.
inline Virelo::SystemMessage* MakeSystemMessageOverlay(const char* name) {
    Engine::GameObject* root = MakeOverlayRect(name, nullptr)->gameObject();
    root->AddComponent<Engine::CanvasScaler>();
    // The component is added before its references are filled in. That works because it starts on
    // the next frame, so a caller must not step the world before this function returns.
    auto* messages = root->AddComponent<Virelo::SystemMessage>();
    messages->messagePanelRectTransform = MakeOverlayRect("Message Panel", root);
    // The text sits under the message panel, so hiding the panel hides it too.
    messages->messageText = MakeOverlayRect("Message Text", messages->messagePanelRectTransform->gameObject())
                                ->gameObject()
                                ->AddComponent<Engine::Text>();
    messages->loadingPanelObject = MakeOverlayRect("Loading Panel", root)->gameObject();
    // Icon and status text hang under the loading panel, apart from the message panel, so either
    // panel can be switched without the other.
    messages->loadingIconRectTransform = MakeOverlayRect("Loading Icon", messages->loadingPanelObject);
    messages->loadingStatusText = MakeOverlayRect("Loading Status", messages->loadingPanelObject)
                                      ->gameObject()
                                      ->AddComponent<Engine::Text>();
    return messages;
}

}  // namespace FrameworkTest
