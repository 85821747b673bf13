/*
 * Builds the game flow's settings from their JSON document. Load reads the file and hands it to
 * FromContent; an error thrown by either step ends in the log rather than in the caller.
 */
#include "gameplay/flow/game_data.h"

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/log/debug.h"

namespace Virelo {

std::shared_ptr<GameData> GameData::FromContent(const Engine::ContentReader& document) {
    FloatToggle invulnerability;
    // Child is asked for only when the key exists. A toggle written as just {"enabled": true}
    // comes out enabled with value 0.
    if (document.Has("invulnerabilityAfterRevive")) {
        const Engine::ContentReader toggle = document.Child("invulnerabilityAfterRevive");
        invulnerability = FloatToggle(toggle.GetOr("enabled", false), toggle.GetOr("value", 0.0f));
    }
    return std::make_shared<GameData>(document.GetOr("loadLevelInMainMenu", false),
                                      document.GetOr("randomizeLevelsAfterReachingLast", false),
                                      invulnerability);
}

std::shared_ptr<GameData> GameData::Load(std::string_view relativePath) {
    try {
        return FromContent(Engine::ContentLibrary::Read(relativePath));
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[GameData] The game's settings cannot be read: {}", error.what());
        // Null, not a default GameData, so a caller must check before using the result.
        return nullptr;
    }
}

}  // namespace Virelo
