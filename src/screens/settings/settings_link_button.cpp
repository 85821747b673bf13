/*
 * Opens the row's link, then plays the button sound even if the link was refused.
 */
#include "screens/settings/settings_link_button.h"

#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void SettingsLinkButton::OnClick() {
    OpenLink(url);
    PlayGameSound(&AudioClips::buttonSound);
}

}  // namespace Virelo
