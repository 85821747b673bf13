// The save controller's hidden, kept object: it hosts the autosave routine and saves when the application
// loses focus. Regaining focus does nothing, and so does its destruction, apart from letting the writer
// thread finish. It also holds a system message asked for before the overlay is there.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/save/save_controller.h"

namespace Virelo {

class SaveController::CallbackReceiver final : public Engine::Component {
    ENGINE_COMPONENT(CallbackReceiver, "Virelo.SaveController.CallbackReceiver")
public:
    void StartAutoSave(float delay);
    // Shows the system message once the overlay has started (it starts with the first frame).
    void ShowWhenMessagesReady(std::string message, float duration);

    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
};

}  // namespace Virelo
