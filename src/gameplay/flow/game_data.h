// The game flow's authored settings (assets/game_data.json):
//   {"loadLevelInMainMenu": true, "randomizeLevelsAfterReachingLast": false,
//    "invulnerabilityAfterRevive": {"enabled": true, "value": 2.0}}
// Every field may be left out and then keeps its default. The randomize flag is read and kept for the
// authors' sake; play always goes on at the first level after the last.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/toggles/toggle_type.h"

namespace Virelo {

class GameData {
public:
    GameData() = default;
    GameData(bool loadLevelInMainMenu, bool randomizeLevelsAfterReachingLast, FloatToggle invulnerability)
        : loadLevelInMainMenu_(loadLevelInMainMenu),
          randomizeLevelsAfterReachingLast_(randomizeLevelsAfterReachingLast),
          invulnerabilityAfterRevive_(invulnerability) {}

    bool LoadLevelInMainMenu() const { return loadLevelInMainMenu_; }
    bool RandomizeLevelsAfterReachingLast() const { return randomizeLevelsAfterReachingLast_; }
    bool InvulnerabilityAfterReviveEnabled() const { return invulnerabilityAfterRevive_.Enabled(); }
    float InvulnerabilityAfterRevive() const { return invulnerabilityAfterRevive_.Value(); }

    // Throws a ContentError for a value of the wrong kind.
    static std::shared_ptr<GameData> FromContent(const Engine::ContentReader& document);
    // The content file, or null with the error in the log.
    static std::shared_ptr<GameData> Load(std::string_view relativePath);

private:
    bool loadLevelInMainMenu_ = false;
    bool randomizeLevelsAfterReachingLast_ = false;
    FloatToggle invulnerabilityAfterRevive_;
};

}  // namespace Virelo
