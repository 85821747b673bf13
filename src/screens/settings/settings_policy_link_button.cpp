/*
 * Picks the row's link once at Init, through the LinkIn of the concrete row, and opens it on a
 * click.
 */
#include "screens/settings/settings_policy_link_button.h"

#include "engine/core/game_object.h"
#include "gameplay/flow/game_sounds.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void SettingsPolicyLinkButton::Init() {
    const std::shared_ptr<MonetizationSettings>& settings = Monetization::Settings();
    // The settings can be null even with the module active, and LinkIn needs a real object.
    if (Monetization::IsModuleActive() && settings != nullptr) link_ = LinkIn(*settings);
    if (link_.empty()) gameObject()->SetActive(false);
}

void SettingsPolicyLinkButton::OnClick() {
    if (!link_.empty()) OpenLink(link_);
    PlayGameSound(&AudioClips::buttonSound);
}

void SettingsPolicyLinkButton::Select() {
    // The base call keeps IsSelected right.
    SettingsButtonBase::Select();
    SelectInEventSystem();
}

void SettingsPolicyLinkButton::Deselect() {
    SettingsButtonBase::Deselect();
    ClearEventSystemSelection();
}

}  // namespace Virelo
