// What the command line changes in the game world itself rather than in how it is shown. The app passes
// these to PrepareGameWorld; the defaults are a player's game.
#pragma once

#include <optional>

namespace Virelo {

struct GameWorldOptions {
    // The run's debug keys (F fails, C completes) and their hint row on the in-game page.
    bool debugKeys = false;
    // The level (1-based, in play order) whose run starts as soon as the main menu shows, once.
    std::optional<int> playLevel;
};

}  // namespace Virelo
