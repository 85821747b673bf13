// Connects the layers below to the account: the game flow's account calls (GameAccount) and the account
// state the progress record reads (AccountState). The app calls Install when the game scene is built.
#pragma once

namespace Virelo {

class AccountLinks {
public:
    static void Install();
};

}  // namespace Virelo
