/*
 * Opens the sign-up link on a click and lets guest mode decide whether its object is active. The
 * link is chosen at each click, so a later change of signUpUrl counts.
 */
#include "screens/widgets/guest_sign_up_button.h"

#include "account/deployment/deployment_settings.h"
#include "account/network/network_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "gameplay/flow/game_events.h"
#include "screens/widgets/url_opener.h"

namespace Virelo {

void GuestSignUpButton::Awake() {
    if (button.IsNull()) button = GetComponent<Engine::Button>();
    if (Engine::Button* own = button.Get()) {
        clicked_ = own->onClick.Subscribe(
            [this] { URLOpener::OpenLink(signUpUrl.empty() ? DeploymentSettings::SignUpUrl() : signUpUrl); });
    }
    // Held for the object's life: the event must reach it while it is hidden.
    guestModeChanged_ =
        GameEvents::OnGuestModeChanged().Subscribe([this](bool guest) { gameObject()->SetActive(guest); });
}

// The subscription hears only events raised after Awake, so the state at the start is read here.
void GuestSignUpButton::Start() {
    gameObject()->SetActive(NetworkManager::PlayerIsGuest());
}

}  // namespace Virelo
