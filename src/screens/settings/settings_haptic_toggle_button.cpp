/*
 * Ties the row's icon to the haptics switch.
 */
#include "screens/settings/settings_haptic_toggle_button.h"

#include "framework/haptics/haptic.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void SettingsHapticToggleButton::OnEnable() {
    // Read once here, since the subscription reports only later changes.
    SetShownState(Haptic::IsActive());
    stateChanged_ = Haptic::OnStateChanged().Subscribe([this](bool active) { SetShownState(active); });
}

void SettingsHapticToggleButton::OnClick() {
    // The icon is not touched here; it follows through the subscription.
    Haptic::SetHapticActive(!IsActive());
    PlayGameSound(&AudioClips::buttonSound);
}

}  // namespace Virelo
