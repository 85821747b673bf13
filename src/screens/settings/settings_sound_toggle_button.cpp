/*
 * Derives the row's on or off state from the audio volumes and writes them back on a press.
 */
#include "screens/settings/settings_sound_toggle_button.h"

#include <algorithm>

#include "framework/audio/audio_controller.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void SettingsSoundToggleButton::Init() {
    if (universal) audioTypes_.assign(std::begin(kAudioTypes), std::end(kAudioTypes));
}

bool SettingsSoundToggleButton::SoundState() const {
    if (!universal) return AudioController::GetVolume(type) == 1.0f;
    // An empty list would count as on, so Init has to fill it first.
    return std::all_of(audioTypes_.begin(), audioTypes_.end(),
                       [](AudioType channel) { return AudioController::GetVolume(channel) == 1.0f; });
}

void SettingsSoundToggleButton::OnEnable() {
    SetShownState(SoundState());
    volumeChanged_ = AudioController::OnVolumeChanged().Subscribe([this](AudioType changed, float) {
        // A single-channel row ignores other channels; a universal row checks them all again.
        if (universal || changed == type) SetShownState(SoundState());
    });
}

void SettingsSoundToggleButton::OnClick() {
    const bool active = !IsActive();
    SetShownState(active);
    // Fixed before the loop, so redraws caused by the volume changes cannot alter what the
    // remaining channels get. A channel at 0.5 shows as off, so a press raises it to 1.
    const float volume = active ? 1.0f : 0.0f;
    if (universal) {
        for (const AudioType channel : audioTypes_)
            AudioController::SetVolume(channel, volume);
    } else {
        AudioController::SetVolume(type, volume);
    }
    PlayGameSound(&AudioClips::buttonSound);
}

}  // namespace Virelo
