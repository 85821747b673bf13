// The player's session with the platform backend as the rest of the game reads it: whether a network
// manager is in the scene, whether the player is logged in, and whether as a guest. Until the login client
// sets it, the player is offline: not logged in and not a guest.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class NetworkManager : public Engine::Component {
    ENGINE_COMPONENT(NetworkManager, "Virelo.NetworkManager")
public:
    // The live manager, null when the scene has none.
    static NetworkManager* Instance();
    // The live manager's state; false without one.
    static bool PlayerLoggedIn();
    static bool PlayerIsGuest();

    bool IsLoggedIn() const { return isLoggedIn_; }
    bool IsGuest() const { return isGuest_; }
    void SetSession(bool loggedIn, bool guest) {
        isLoggedIn_ = loggedIn;
        isGuest_ = guest;
    }

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    bool isLoggedIn_ = false;
    bool isGuest_ = false;
};

}  // namespace Virelo
