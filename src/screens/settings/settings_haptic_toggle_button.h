// The vibration row: shows whether haptics are on, follows their switch while enabled, and flips it.
#pragma once

#include "engine/event/subscription.h"
#include "screens/settings/settings_toggle_button.h"

namespace Virelo {

class SettingsHapticToggleButton : public SettingsToggleButton {
    ENGINE_COMPONENT(SettingsHapticToggleButton, "Virelo.SettingsHapticToggleButton")
public:
    void Init() override {}
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override { stateChanged_.Reset(); }

private:
    Engine::Subscription stateChanged_;
};

}  // namespace Virelo
