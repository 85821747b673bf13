// Owns the level on the road: which level of the database is loaded, whether it is built, and which stage
// is played (1 before the first-stage finish, 2 in the bonus stage). It builds and clears levels through
// the level spawner and the level object pools, sets up the movement manager beside it and the gameplay
// camera from the level's records, starts and revives the squad, and reloads when the server reports
// another level. A level whose movement mode cannot be made fails to load.
//
// A component beside GameController, which calls Init. The level state is static so that road objects,
// the squad and the screens can read it. Values from the save file and the server are not trusted: an
// index outside the levels loads level 0. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/event/event.h"
#include "engine/event/subscription.h"
#include "gameplay/building/level_spawner.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/flow/base_level_controller.h"

namespace Engine {
class Transform;
}

namespace Virelo {

class LevelData;
class LevelsDatabase;
class MovementManager;

class LevelController : public BaseLevelController {
    ENGINE_COMPONENT(LevelController, "Virelo.LevelController")
public:
    std::shared_ptr<LevelsDatabase> database;

    void Start() override { AttachCamera(); }
    void OnDestroy() override { Release(); }

    void Init() override;
    void AttachCamera();
    void Release();

    LevelLoadResult LoadLevel(int index) override;
    bool IsLevelLoaded() const override { return LevelLoaded(); }
    int LoadedLevelIndex() const override { return CurrentLevelIndex(); }
    std::optional<int> LoadedRewardAmount() const override;
    const Engine::GameObject* KeptFinish() const override { return spawner_.FirstStageFinish(); }
    int LevelCount() const override;
    void StartLevel() override;
    void Revive() override;
    void UnloadLevel() override;
    void UnloadAll() override;
    void ResetAndUnloadAll();
    void OnServerLevelReceived(int levelNumber);

    const LevelsDatabase* Database() const { return database.get(); }
    SkinsManager& LevelObjects() { return skinsManager_; }
    LevelSpawner& Spawner() { return spawner_; }
    // The squad's transform, null while there is no squad.
    static Engine::Transform* PlayerTransform();

    static LevelController* Instance();
    // The loaded (or last loaded) level; null before the first load.
    static const LevelData* CurrentLevel();
    static bool LevelLoaded();
    static void SetLevelLoaded(bool loaded);
    static int Stage();
    static void SetStage(int stage);
    static void SetStageTwo() { SetStage(2); }
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);
    static Engine::Event<>& OnLevelLoaded();

    static void ResetStatics();

private:
    // The index the request stands for, or none (logged) when there is no level at all.
    std::optional<int> ResolveIndex(int index) const;
    // The movement manager beside it on the controller object, or null.
    MovementManager* Movement() const;

    LevelSpawner spawner_;
    SkinsManager skinsManager_;
    Engine::Subscription serverLevelSubscription_;
};

}  // namespace Virelo
