// The sound row: on while its channel's volume is exactly 1 (with `universal`, while every channel's is),
// following volume changes while enabled; a press sets the volume (or every volume) to 1 or to 0.
#pragma once

#include <vector>

#include "engine/event/subscription.h"
#include "framework/audio/audio_type.h"
#include "screens/settings/settings_toggle_button.h"

namespace Virelo {

class SettingsSoundToggleButton : public SettingsToggleButton {
    ENGINE_COMPONENT(SettingsSoundToggleButton, "Virelo.SettingsSoundToggleButton")
public:
    bool universal = false;
    AudioType type = AudioType::Sound;

    void Init() override;
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override { volumeChanged_.Reset(); }

private:
    bool SoundState() const;

    std::vector<AudioType> audioTypes_;
    Engine::Subscription volumeChanged_;
};

}  // namespace Virelo
