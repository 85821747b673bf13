// The installed pages of the game flow. Until the app installs the screens, no page exists: nothing opens,
// nothing is visible, and a close callback runs at once, as the page controller does for a missing page,
// so the flow never stalls waiting for a page that is not there.
#pragma once

#include <memory>

#include "gameplay/flow/i_game_pages.h"

namespace Virelo {

class GamePages {
public:
    static IGamePages& Installed();
    static void Install(std::shared_ptr<IGamePages> pages);
    // Back to no pages.
    static void Reset();
};

}  // namespace Virelo
