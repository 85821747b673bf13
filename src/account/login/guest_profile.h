// A guest's side of the account layer: a fresh local progress record when a guest session starts, and the
// request for the login panel when a guest touches something only an account can use. Main thread only.
#pragma once

#include <string>

namespace Virelo {

class GuestProfile {
public:
    // The Money a guest starts with.
    static constexpr int kFreshMoney = 1000;

    // Raises GameEvents::OnLoginRequested with the reason, for the login panel to show itself.
    static void RequestLogin(const std::string& reason);
    // Level 1, nothing played, 1000 Money with the server caps released, no reward points, the starting
    // upgrade stages; then a forced save on the save's worker and the server-data-loaded notice. The caps
    // are released only while the player is a guest who is not logged in.
    static void ApplyFreshGuestData();
};

}  // namespace Virelo
