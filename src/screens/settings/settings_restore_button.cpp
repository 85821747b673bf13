/*
 * Shows or hides the row by the monetization module's state at Init, and passes a click on to the
 * purchase manager.
 */
#include "screens/settings/settings_restore_button.h"

#include "engine/core/game_object.h"
#include "gameplay/flow/game_sounds.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void SettingsRestoreButton::Init() {
    // Sets the flag both ways, so a row saved as inactive is turned on when the module is active.
    gameObject()->SetActive(Monetization::IsModuleActive());
}

void SettingsRestoreButton::OnClick() {
    IAPManager::RestorePurchases();
    PlayGameSound(&AudioClips::buttonSound);
}

void SettingsRestoreButton::Select() {
    SettingsButtonBase::Select();
    SelectInEventSystem();
}

void SettingsRestoreButton::Deselect() {
    SettingsButtonBase::Deselect();
    ClearEventSystemSelection();
}

}  // namespace Virelo
