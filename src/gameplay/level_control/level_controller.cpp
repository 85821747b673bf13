/*
 * Takes one level at a time through load, start, revive and unload, keeping the current level, its
 * index and the loaded flag in one static state. Init has to run first: it hands the object pools
 * to the spawner and the squad hook and subscribes to server levels. LoadLevel clears the road,
 * picks the record, sets up movement, builds, and raises the loaded event; StartLevel then starts
 * the squad and marks the save record as in progress. A level number from the server goes through
 * the same two calls. Loads, starts and server reloads are refused while a run is active.
 */
#include "gameplay/level_control/level_controller.h"

#include <cstdint>

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/road/level_stage.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"
#include "gameplay/squad/squad_changes.h"

namespace Virelo {
namespace {

constexpr std::string_view kInProgress = "IN_PROGRESS";

struct LevelState {
    Engine::Ref<LevelController> instance;
    std::shared_ptr<LevelData> currentLevel;
    bool isLevelLoaded = false;
    int currentLevelIndex = 0;
    Engine::Event<> onLevelLoaded;
};

// The accessors below all come through here, so the one assert covers their reads and writes. The
// static is built on first use and so does not depend on the order in which files initialize their
// globals.
LevelState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static LevelState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "LevelController.ResetStatics",
                                                   [] { LevelController::ResetStatics(); });

// The squad of the scene, when it has one: a level can be built and cleared without it.
PlayerBehavior* Squad() {
    return PlayerBehavior::Instance();
}

}  // namespace

void LevelController::Init() {
    State().instance = this;
    skinsManager_.Init(database);
    spawner_.SetLevelObjects(&skinsManager_);
    // A squad left without pools of its own takes its characters and guns from these.
    SquadHooks::LevelObjects() = [self = Engine::Ref<LevelController>(this)]() -> SkinsManager* {
        // The hook holds a Ref instead of a bare this, so it can test whether the controller is
        // still there and answer null when it is not.
        return self ? &self->LevelObjects() : nullptr;
    };
    PlayerBehavior* squad = Squad();
    if (squad != nullptr) squad->Init();
    if (MovementManager* movement = Movement()) movement->SetPlayer(squad);
    SetLevelLoaded(false);
    // The callback captures a bare this, so the subscription must not outlive the component. It is
    // kept as a member for Release, which OnDestroy calls.
    serverLevelSubscription_ = SaveDataController::OnLevelNumberChanged().Subscribe(
        [this](int levelNumber) { OnServerLevelReceived(levelNumber); });
}

void LevelController::AttachCamera() {
    // Without a squad the camera is handed a null transform.
    CameraController::FollowWithGameplayCamera(PlayerTransform());
}

void LevelController::Release() {
    serverLevelSubscription_.Reset();
}

// With 10 levels, 7 stays 7, 10 and 42 become 0 without a log line, and -3 becomes 0 with a
// warning. An empty or absent database gives no index, so a returned index can be used on the
// level list directly.
std::optional<int> LevelController::ResolveIndex(int index) const {
    const int count = LevelCount();
    if (count == 0) {
        Engine::Debug::LogErrorf(
            "[LevelController] There are no levels in the database; level #{0} cannot load", index);
        return std::nullopt;
    }
    if (index < 0) {
        Engine::Debug::LogWarningf("[LevelController] LoadLevel({0}) below the first level - loading level 0",
                                   index);
        return 0;
    }
    return index >= count ? 0 : index;
}

LevelLoadResult LevelController::LoadLevel(int index) {
    if (GameController::IsGameActive()) {
        Engine::Debug::LogWarningf("[LevelController] LoadLevel({0}) during a run - ignored", index);
        return LevelLoadResult::Failed;
    }
    // Comes after the run check, so a refused call leaves the level being played untouched. From
    // here on the old level is gone, even if the new one fails.
    UnloadLevel();
    const std::optional<int> resolved = ResolveIndex(index);
    if (!resolved) return LevelLoadResult::Failed;
    SetCurrentLevelIndex(*resolved);
    // The state shares ownership of the record, which keeps the reference below valid while this
    // level is current. A failure further down leaves the level and index pointing at the
    // requested level.
    State().currentLevel = database->levels[static_cast<size_t>(*resolved)];
    const LevelData& level = *State().currentLevel;

    if (level.roadsData.empty()) {
        Engine::Debug::LogErrorf("There are no Roads elements in the level #{0}!", *resolved);
        return LevelLoadResult::Failed;
    }
    // With several roads listed, the last one sets up movement: of roads A and B, B is used. The
    // empty check above is what makes back() valid.
    const std::string& roadId = level.roadsData.back().id;
    const RoadData* road = database->GetRoad(roadId);
    if (road == nullptr) {
        Engine::Debug::LogErrorf("There are no Road Data with '{0}' id in the database!", roadId);
        return LevelLoadResult::Failed;
    }
    MovementManager* movement = Movement();
    if (movement == nullptr) {
        Engine::Debug::LogErrorf(
            "[LevelController] There is no movement manager; level #{0} cannot be played", *resolved);
        return LevelLoadResult::Failed;
    }
    // Done before Build, so a movement mode that cannot be made leaves the road cleared and the
    // loaded flag false.
    if (!movement->SetUp(level.movementMode, *road)) return LevelLoadResult::Failed;
    spawner_.Build(level);
    SetLevelLoaded(true);
    if (PlayerBehavior* squad = Squad()) squad->SetSpawnZ(level.playerSpawnPositionZ);

    const CameraData* camera = database->GetCamera(level.cameraDataId);
    // By now the level is built and flagged as loaded, so this failure, unlike the ones above,
    // returns with the level still on the road. The loaded event is not raised.
    if (camera == nullptr) {
        Engine::Debug::LogErrorf("There are no Camera Data with '{0}' id in the database!",
                                 level.cameraDataId);
        return LevelLoadResult::Failed;
    }
    CameraController::ApplyGameplayPreset(*camera);
    if (PlayerBehavior* squad = Squad()) squad->SetMovingSideways(camera->isMovingSideways);
    SetStage(1);
    // Raised last, so listeners find the level built, the camera preset applied and the stage at
    // 1.
    State().onLevelLoaded.Raise();
    return LevelLoadResult::Loaded;
}

std::optional<int> LevelController::LoadedRewardAmount() const {
    const LevelData* level = CurrentLevel();
    // The current level stays set after an unload, so the flag is tested too; the pointer alone
    // would still give the reward of a level that has been cleared.
    if (!LevelLoaded() || level == nullptr) return std::nullopt;
    return level->RewardAmount();
}

// A missing database counts as no levels. LoadLevel depends on this: ResolveIndex then returns
// nothing, and the database is not dereferenced.
int LevelController::LevelCount() const {
    return database != nullptr ? static_cast<int>(database->levels.size()) : 0;
}

void LevelController::StartLevel() {
    if (GameController::IsGameActive()) {
        Engine::Debug::LogWarning("[LevelController] StartLevel during a run - ignored");
        return;
    }
    const LevelData* level = CurrentLevel();
    if (level == nullptr) {
        Engine::Debug::LogError("[LevelController] StartLevel before any level was loaded - ignored");
        return;
    }
    // A level left loaded by a failed load kept its old stage; a new run always begins before the finish.
    SetStage(1);
    MovementManager::ResetMode();
    MovementManager::SetSpawnPosition(level->playerSpawnPositionZ);
    if (PlayerBehavior* squad = Squad()) {
        // Reset before start, so the level's character type is applied to a squad cleared of the
        // previous run.
        squad->ResetSquad();
        squad->StartSquad(level->characterType);
    }
    SaveDataController& record = *SaveDataController::Instance();
    // A record already in progress is left alone. After a server reload, which calls StartNewLevel
    // itself, this avoids a second call.
    if (record.Status() != kInProgress) {
        record.StartNewLevel();
        Engine::Debug::Log("[LevelController] Status reset to IN_PROGRESS for level start");
    }
}

// Without a grant or a current level nothing changes, and an existing grant is kept. Past that
// check the grant is spent either way: here when there is no squad, otherwise by the squad.
void LevelController::Revive() {
    const LevelData* level = CurrentLevel();
    if (!LevelProgressGuard::HasContinue() || level == nullptr) {
        Engine::Debug::LogWarning("[LevelController] Revive without a game-over continue - ignored");
        return;
    }
    PlayerBehavior* squad = Squad();
    if (squad == nullptr) {
        // Nobody can take the grant now, and it is for this revive only.
        LevelProgressGuard::ConsumeContinue();
        Engine::Debug::LogWarning("[LevelController] Revive without a squad - ignored");
        return;
    }
    // The squad takes the continue itself as it revives: one grant is one revive.
    SquadChanges::Revive(*squad, level->characterType);
    SaveDataController::Instance()->StartNewLevel();
    Engine::Debug::Log("[LevelController] Status reset to IN_PROGRESS for revive");
}

// Keeps the object pools for the next load, whereas UnloadAll releases them too. Neither clears
// the current level or its index, so the loaded flag is what tells that the road is empty.
void LevelController::UnloadLevel() {
    spawner_.Clear();
    MovementManager::ResetMode();
    if (PlayerBehavior* squad = Squad()) squad->ResetSquad();
    SetLevelLoaded(false);
}

void LevelController::UnloadAll() {
    // The spawner works with objects of these pools, so it is cleared before they are released.
    spawner_.Clear();
    skinsManager_.ReleaseAll();
    if (PlayerBehavior* squad = Squad()) squad->ResetSquad();
    SetLevelLoaded(false);
}

void LevelController::ResetAndUnloadAll() {
    // Upgrades are reset ahead of the save, so that the save is made from the reset state.
    UpgradesController::ResetUpgrades();
    SaveController::SaveGame(false, true);
    UnloadAll();
}

// Server levels count from 1 and indices from 0. With ProgressLevel at 5, number 5 becomes index 4
// and may load, while number 6 becomes index 5 and is refused as ahead of the player.
void LevelController::OnServerLevelReceived(int levelNumber) {
    if (GameController::IsGameActive()) {
        Engine::Debug::LogWarningf(
            "[LevelController] Level {0} from the server arrived during a run - not reloading", levelNumber);
        return;
    }
    Engine::Debug::Logf("[LevelController] Server level data received: {0}, Current level: {1}", levelNumber,
                        CurrentLevelIndex());
    // Wide, so that the lowest int does not wrap round to a large index.
    const int64_t index = static_cast<int64_t>(levelNumber) - 1;
    if (index >= LevelProgressGuard::ProgressLevel()) {
        Engine::Debug::LogWarningf(
            "[LevelController] Level {0} is ahead of the player's progress, not loading it", levelNumber);
        return;
    }
    // The upper bound matters here because LoadLevel would turn an index past the end into level 0
    // instead of refusing it.
    if (index < 0 || index == CurrentLevelIndex() || index >= LevelCount()) {
        Engine::Debug::Logf("[LevelController] No level reload needed. Server level: {0}, Current level: {1}",
                            index, CurrentLevelIndex());
        return;
    }
    Engine::Debug::Logf("[LevelController] Reloading level from server: {0}", index);
    // The save record is touched only after a successful load, so a failed reload does not mark a
    // new level as started.
    if (LoadLevel(static_cast<int>(index)) == LevelLoadResult::Failed) return;
    SaveDataController::Instance()->StartNewLevel();
    StartLevel();
}

MovementManager* LevelController::Movement() const {
    return gameObject()->GetComponent<MovementManager>();
}

Engine::Transform* LevelController::PlayerTransform() {
    PlayerBehavior* squad = Squad();
    // Also null before Init has set the instance, even if the scene already has a squad.
    if (Instance() == nullptr || squad == nullptr) return nullptr;
    return squad->transform();
}

LevelController* LevelController::Instance() {
    return State().instance.Get();
}
const LevelData* LevelController::CurrentLevel() {
    return State().currentLevel.get();
}
bool LevelController::LevelLoaded() {
    return State().isLevelLoaded;
}
void LevelController::SetLevelLoaded(bool loaded) {
    State().isLevelLoaded = loaded;
}
int LevelController::Stage() {
    return LevelStage::Current();
}
void LevelController::SetStage(int stage) {
    LevelStage::Set(stage);
}
int LevelController::CurrentLevelIndex() {
    return State().currentLevelIndex;
}
// Changes the number alone; the current level record stays as it is. LoadLevel sets the two
// together.
void LevelController::SetCurrentLevelIndex(int index) {
    State().currentLevelIndex = index;
}
Engine::Event<>& LevelController::OnLevelLoaded() {
    return State().onLevelLoaded;
}

// Assigning a fresh state drops the instance, level, index, flag and event in one step. The stage
// is held by LevelStage and needs its own reset.
void LevelController::ResetStatics() {
    State() = LevelState{};
    LevelStage::ResetStatics();
}

}  // namespace Virelo
