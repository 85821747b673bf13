// The installed account state. Until the account layer installs its own, the game is offline: not logged
// in and not a guest. Main thread only.
#pragma once

#include <memory>

#include "gameplay/account_link/i_account_state.h"

namespace Virelo {

class AccountState {
public:
    static const IAccountState& Current();
    // Null goes back to the offline state.
    static void Install(std::shared_ptr<const IAccountState> state);
    static void ResetStatics();

    // Logged in and not a guest: the server's progress binds.
    static bool IsOnline();
    // A guest who is not logged in.
    static bool IsGuestNotLoggedIn();
};

}  // namespace Virelo
