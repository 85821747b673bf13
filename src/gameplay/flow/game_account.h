// The installed account of the game flow. Until the app installs the account layer there is none: no
// network manager, nobody logged in, nothing saved or sent.
#pragma once

#include <memory>

#include "gameplay/flow/i_game_account.h"

namespace Virelo {

class GameAccount {
public:
    static IGameAccount& Installed();
    static void Install(std::shared_ptr<IGameAccount> account);
    static void Reset();
};

}  // namespace Virelo
