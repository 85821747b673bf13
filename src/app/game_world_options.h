// What the command line changes in the game world itself rather than in how it is shown. The app passes
// these to PrepareGameWorld; the defaults are a player's game.
#pragma once

#include <optional>

namespace Virelo {

// The demonstration scenes of the monetization layer; one of them can stand in for the game scene.
enum class ExampleScene { Ads, Purchases };

struct GameWorldOptions {
    // The run's debug keys (F fails, C completes) and their hint row on the in-game page.
    bool debugKeys = false;
    // The level (1-based, in play order) whose run starts as soon as the main menu shows, once.
    std::optional<int> playLevel;
    // When set, the loader starts this scene instead of the game scene.
    std::optional<ExampleScene> exampleScene;
};

}  // namespace Virelo
