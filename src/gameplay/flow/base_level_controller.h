// The level controller as the game flow sees it: a component on the game controller's object that builds
// the level of a 0-based index, starts and revives the squad in it, and clears it again. The flow finds it
// on its own object; the real level controller and the stand-ins of the tests and benchmarks derive from it.
#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Virelo {

enum class LevelLoadResult { Loaded, Failed };

class BaseLevelController : public Engine::Component {
    ENGINE_COMPONENT(BaseLevelController, "Virelo.BaseLevelController")
public:
    virtual void Init() = 0;
    // Builds the level of the index in place of the loaded one. Failed: the level is not ready to play and
    // the caller goes no further (a fault found after the build may leave it standing).
    virtual LevelLoadResult LoadLevel(int index) = 0;
    virtual bool IsLevelLoaded() const = 0;
    // The loaded level's index; meaningless when none is loaded.
    virtual int LoadedLevelIndex() const = 0;
    // The reward of the loaded level, none when no level is loaded.
    virtual std::optional<int> LoadedRewardAmount() const = 0;
    // The first-stage finish the level builder kept for the loaded level: the only one that counts.
    virtual const Engine::GameObject* KeptFinish() const = 0;
    // The number of levels in the content database.
    virtual int LevelCount() const = 0;
    // Places the squad at the spawn point; refused while a run is open.
    virtual void StartLevel() = 0;
    // Revives the squad when the run guard granted a continue.
    virtual void Revive() = 0;
    virtual void UnloadLevel() = 0;
    // The level and the level object pools.
    virtual void UnloadAll() = 0;
};

}  // namespace Virelo
