// Connects the layers below to the account: the game flow's account calls (GameAccount), the account
// state the progress record reads (AccountState), and the progress sync that the login client, the level
// runs and the upgrade purchases reach from below. The app calls Install when the game scene is built.
#pragma once

namespace Virelo {

class AccountLinks {
public:
    static void Install();
};

}  // namespace Virelo
