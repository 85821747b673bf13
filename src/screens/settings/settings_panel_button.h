// Put on a button to make it open the settings page (with the button sound).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace Virelo {

class SettingsPanelButton : public Engine::Component {
    ENGINE_COMPONENT(SettingsPanelButton, "Virelo.SettingsPanelButton")
public:
    Engine::Button* Button() const { return button_.Get(); }

    void Awake() override;

private:
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Virelo
