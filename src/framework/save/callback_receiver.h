// The save controller's hidden, kept object: it hosts the autosave routine and saves when the application
// loses focus. Regaining focus does nothing, and so does its destruction, apart from letting the writer
// thread finish.
#pragma once

#include "engine/core/component.h"
#include "framework/save/save_controller.h"

namespace Virelo {

class SaveController::CallbackReceiver final : public Engine::Component {
    ENGINE_COMPONENT(CallbackReceiver, "Virelo.SaveController.CallbackReceiver")
public:
    void StartAutoSave(float delay);

    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
};

}  // namespace Virelo
