// What the progress record and the run guard ask of the game flow and of the level controller, which sit
// beside them in this layer but are set up later; the game flow installs its answers when it starts.
// Until then no game is active, no level is loaded and none keeps a finish (so no finish counts), the
// number of levels is unknown (stored level indexes are taken as they are), and a level change tells
// no one.
#pragma once

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}

namespace Virelo {

// The level built on the road.
struct LoadedLevel {
    int index = 0;         // 0-based, in the levels database
    int rewardAmount = 0;  // the level's authored reward
};

struct ProgressQueries {
    // True while a level is being played.
    std::function<bool()> isGameActive = [] { return false; };
    // The object of the first-stage finish the level builder kept for the current level; null for none.
    std::function<const Engine::GameObject*()> keptFinish = [] { return nullptr; };
    std::function<std::optional<LoadedLevel>()> loadedLevel = [] { return std::nullopt; };
    // The number of levels in the database.
    std::function<std::optional<int>()> levelCount = [] { return std::nullopt; };
    // Runs after each change of the level number (the game flow refreshes what shows it).
    std::function<void()> levelChanged = [] {};

    // The queries in force; change their members to install answers.
    static ProgressQueries& Installed();
    static void Reset();
};

}  // namespace Virelo
