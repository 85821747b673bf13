/*
 * Runs the level controller against a real spawner, squad, camera and movement manager, with only
 * the pages and the account faked. SetUp() fills the content database and registers the templates;
 * a test may then damage those records, and only afterwards does Build() create the scene objects
 * and hand them the database. From there the tests drive loads, starts, revives, unloads and level
 * numbers arriving from the server, and read the outcome from the scene, the progress guard and
 * the log. Much of the state is reached through static calls, such as the current level, the stage
 * and the run flag, so the order of calls within a test matters.
 */
#include "gameplay/level_control/level_controller.h"

#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "framework/tween/tween.h"
#include "gameplay/building/level_building_test.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/virtual_camera.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/gun_character_behavior.h"
#include "gameplay/content/movement_mode_database.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/movement/classic_movement_mode.h"
#include "gameplay/movement/input_handler.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Virelo::LevelController;
using Virelo::LevelLoadResult;
using Virelo::LevelProgressGuard;

// A game controller object with the movement manager and the level controller on it over five levels,
// each on two road pieces (the last one wider), beside a real squad whose default Generic character carries
// health and a gun, and a gameplay camera.
class LevelControllerTest : public LevelBuildingTest {
protected:
    // Valid indices run from 0 to 4. Index 5 is the first one past the end, and the tests on
    // indices and server levels use it as that boundary.
    static constexpr int kLevels = 5;

    // Only content and templates are prepared here. The objects that use them are created in
    // Build(), which gives each test room to change the records in between.
    void SetUp() override {
        LevelBuildingTest::SetUp();
        Start();
        database_ = Database();
        // This piece is 3 wide, unlike the base fixture's road, whose width of 5 is what the
        // loading test expects. The difference shows which piece the movement bounds come from.
        Virelo::RoadData narrow = Named<Virelo::RoadData>("narrow", "T Road");
        narrow.roadWidth = 3.0f;
        database_->roadsData.push_back(narrow);
        // Field of view and sideways movement are set away from their defaults of 40 and false, so
        // a test can tell that the preset was really applied.
        Virelo::CameraData camera;
        camera.id = "cam";
        camera.fov = 55.0f;
        camera.isMovingSideways = true;
        database_->cameraData.push_back(camera);
        for (int i = 0; i < kLevels; ++i) {
            auto level = std::make_shared<Virelo::LevelData>();
            level->cameraDataId = "cam";
            // Each level gets its own spawn: level 0 at Z 5, level 1 at 6, level 2 at 7. A
            // position check therefore also tells which level placed the squad.
            level->playerSpawnPositionZ = 5.0f + static_cast<float>(i);
            level->characterType = Virelo::CharacterType::Generic;
            // The order counts: the wider piece at Z 50 is last in the list, and the last one
            // bounds the movement.
            level->roadsData = {At<Virelo::RoadLevelData>("narrow", {0, 0, 0}),
                                At<Virelo::RoadLevelData>("road", {0, 0, 50})};
            level->finishLevelData = {At<Virelo::FinishLevelData>("finish", {0, 0, 90})};
            database_->levels.push_back(level);
        }
        // The template wires the health behaviour and animator by hand, because the character's
        // references to them are plain fields that nothing else in this setup fills.
        Engine::TemplateLibrary::Register("T Squad Member", [](Engine::GameObject* root) {
            auto* character = root->AddComponent<Virelo::GunCharacterBehavior>();
            character->healthBehavior = AddHealthWithBar(root);
            character->animator = root->AddComponent<Engine::Animator>();
        });
        Engine::TemplateLibrary::Register(
            "T Bullet", [](Engine::GameObject* root) { root->AddComponent<Virelo::BulletBehavior>(); });
        // The gun names its bullet by template name, so "T Bullet" has to be registered as well
        // before a gun can fire.
        Engine::TemplateLibrary::Register("T Armed Gun", [](Engine::GameObject* root) {
            root->AddComponent<Virelo::GunBehavior>()->bulletPrefab = "T Bullet";
        });
        // The squad spaces its members through a delayed call.
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(16, 4, 0);
        Virelo::CharacterData drone = Default<Virelo::CharacterData>("drone", "T Squad Member");
        drone.characterType = Virelo::CharacterType::Generic;
        // Both lists are replaced, not extended. The drone is then the one character and the
        // pistol the one gun that a level can pick, which is why later tests can expect the id
        // "drone".
        database_->charactersData = {drone};
        database_->gunsData = {Default<Virelo::GunData>("pistol", "T Armed Gun")};
    }

    // The level controller alone, or beside a game controller that has entered the main menu.
    // The pages give the movement manager a drag input either way.
    void Build(bool withFlow = false) {
        // The pages, and with the flow the account, are installed before the game controller
        // object is created, so they are already in place when its components come to life.
        auto pages = std::make_shared<FakePages>(flowJournal_);
        pages->inputHandler = Engine::GameObject::Create("Drag Area")->AddComponent<Virelo::InputHandler>();
        Virelo::GamePages::Install(pages);
        if (withFlow) Virelo::GameAccount::Install(std::make_shared<FakeAccount>(flowJournal_));
        squad_ = Engine::GameObject::Create("Squad")->AddComponent<Virelo::PlayerBehavior>();
        BuildCamera();
        // The components are added and given their databases inside one creation batch. By the
        // time the batch ends both fields are filled; ending it earlier would expose components
        // that have no content yet.
        tw().world().BeginCreationBatch();
        Engine::GameObject* object = Engine::GameObject::Create("Game Controller");
        movement_ = object->AddComponent<Virelo::MovementManager>();
        movement_->database = modes_;
        levels_ = object->AddComponent<LevelController>();
        levels_->database = database_;
        if (withFlow) {
            object->AddComponent<Virelo::GameController>();
        }
        tw().world().EndCreationBatch();
        // Without a game controller the test has to initialise the level controller itself. With
        // the flow this call is left out.
        if (!withFlow) levels_->Init();
        // One step lets the new objects settle, and the log is then cleared so that a test counts
        // only the messages its own calls produce.
        Step();
        log().Clear();
    }

    // The gameplay camera is typed and added to the controller's list before Init(), so the
    // controller has it when it initialises. GameplayCamera() later finds it by that type.
    void BuildCamera() {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->AddComponent<Engine::Camera>();
        auto* controller = object->AddComponent<Virelo::CameraController>();
        auto* gameplay = Engine::GameObject::Create("Gameplay Camera")->AddComponent<Virelo::VirtualCamera>();
        gameplay->cameraType = Virelo::CameraType::Gameplay;
        controller->virtualCameras.emplace_back(gameplay);
        controller->Init();
    }

    static const Virelo::VirtualCamera& GameplayCamera() {
        return *Virelo::CameraController::GetCamera(Virelo::CameraType::Gameplay);
    }

    // The squad with one member, off the spawn.
    void StartSquadAside() {
        // The squad ends up at (1, 0, 3), which is no level's spawn and not the origin. A later
        // check on its position can then pass only if the code under test moved it. The ASSERT
        // leaves just this helper when it fails; the calling test carries on.
        squad_->StartSquad(Virelo::CharacterType::Generic);
        squad_->transform()->SetPosition({1.0f, 0.0f, 3.0f});
        ASSERT_EQ(squad_->Characters().size(), 1u);
    }

    // Two entries: the first keeps its default type and serves the levels that move Classic, the
    // second is Sideways. The order matters to the test that removes the last one to take the
    // Sideways settings away.
    static std::shared_ptr<Virelo::MovementModeDatabase> Modes() {
        auto modes = std::make_shared<Virelo::MovementModeDatabase>();
        modes->movementModes.resize(2);
        modes->movementModes[1].movementModeType = Virelo::MovementModeType::Sideways;
        return modes;
    }

    // Needs a level loaded beforehand. After a load that fails for want of a movement mode, the
    // current mode is null and there is nothing to return a reference to.
    static Virelo::MovementMode& Mode() {
        Virelo::MovementMode* mode = Virelo::MovementManager::CurrentMode();
        EXPECT_NE(mode, nullptr);
        return *mode;
    }

    // The level controller shares this same object, so a change made through the fixture is a
    // change to the content it loads from.
    std::shared_ptr<Virelo::LevelsDatabase> database_;
    // Built by its initialiser, before SetUp() runs, and handed to the movement manager only in
    // Build(). A test can therefore remove modes first.
    std::shared_ptr<Virelo::MovementModeDatabase> modes_ = Modes();
    // These three pointers stay null until Build() runs. The scene objects they point at can be
    // destroyed by a test, after which the pointer must not be used.
    Virelo::MovementManager* movement_ = nullptr;
    LevelController* levels_ = nullptr;
    Virelo::PlayerBehavior* squad_ = nullptr;
    // The fake pages and the fake account both write to this one journal.
    Journal flowJournal_;
};

TEST_F(LevelControllerTest, LoadingSetsUpTheLevelFromItsRecords) {
    Build();
    StartSquadAside();
    int loadedEvents = 0;
    const Engine::Subscription counting = LevelController::OnLevelLoaded().Subscribe([&] { ++loadedEvents; });
    // Stage two is set beforehand so that the later check for stage 1 proves the load reset it.
    // Without this line the value could simply have been 1 all along.
    LevelController::SetStageTwo();
    EXPECT_EQ(levels_->LoadLevel(2), LevelLoadResult::Loaded);

    // The squad is emptied and stands on the level's spawn; the camera and the squad take its preset.
    EXPECT_TRUE(squad_->Characters().empty());
    // Level 2 spawns at Z 5 + 2 = 7. The squad stood at (1, 0, 3), so both X and Z had to change.
    EXPECT_EQ(squad_->transform()->position(), glm::vec3(0.0f, 0.0f, 7.0f));
    EXPECT_FLOAT_EQ(GameplayCamera().fov, 55.0f);
    EXPECT_TRUE(squad_->IsMovingSideways());
    // The mode of the level's type, bounded by its last road piece.
    const auto* classic = dynamic_cast<const Virelo::ClassicMovementMode*>(&Mode());
    ASSERT_NE(classic, nullptr);
    // The bound follows from the width of the last piece: 5 / 2.7 is about 1.85. Had the first
    // piece been used, it would be 3 / 2.7, about 1.11.
    EXPECT_FLOAT_EQ(classic->maxX, 5.0f / 2.7f);
    EXPECT_FLOAT_EQ(Virelo::MovementManager::RoadWidth(), 5.0f);
    EXPECT_TRUE(levels_->IsLevelLoaded());
    EXPECT_EQ(LevelController::CurrentLevelIndex(), 2);
    EXPECT_EQ(LevelController::CurrentLevel(), database_->levels[2].get());
    EXPECT_EQ(LevelController::Stage(), 1);
    EXPECT_EQ(loadedEvents, 1);
    // No reward is written in the fixture's levels, so this is the default amount.
    EXPECT_EQ(levels_->LoadedRewardAmount(), 20);
    EXPECT_EQ(levels_->KeptFinish(), levels_->Spawner().FirstStageFinish());
    // The comparison above would also hold if both finishes were null, so presence is checked
    // separately.
    EXPECT_NE(levels_->KeptFinish(), nullptr);
}

TEST_F(LevelControllerTest, AnIndexOutsideTheLevelsLoadsTheFirst) {
    Build();
    struct Case {
        int index;
        bool warned;
    };
    // Too high an index falls back to the first level silently, as happens for 5 and 7. A negative
    // one does the same but logs a single warning, down to the smallest int.
    for (const Case& c : {Case{kLevels, false}, Case{7, false}, Case{-3, true}, Case{INT32_MIN, true}}) {
        // Starting from level 1 makes the fallback visible: index 0 afterwards can only come from
        // the call under test.
        levels_->LoadLevel(1);
        log().Clear();
        EXPECT_EQ(levels_->LoadLevel(c.index), LevelLoadResult::Loaded) << c.index;
        EXPECT_EQ(LevelController::CurrentLevelIndex(), 0) << c.index;
        EXPECT_EQ(log().Count(LogLevel::Warning), c.warned ? 1u : 0u) << c.index;
    }
}

TEST_F(LevelControllerTest, ALevelThatCannotBeBuiltFailsToLoad) {
    // Each fault hits a different stage: level 1 has no road at all, level 2 has a good first
    // piece and an unknown second one, and level 3 builds fully but names a missing camera.
    database_->levels[1]->roadsData.clear();
    database_->levels[2]->roadsData.back().id = "ghost";
    database_->levels[3]->cameraDataId = "ghost_cam";
    Build();

    EXPECT_EQ(levels_->LoadLevel(1), LevelLoadResult::Failed);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There are no Roads elements in the level #1!"));
    EXPECT_FALSE(levels_->IsLevelLoaded());
    EXPECT_EQ(levels_->LoadLevel(2), LevelLoadResult::Failed);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There are no Road Data with 'ghost' id in the database!"));
    EXPECT_FALSE(levels_->IsLevelLoaded());
    // The first piece of level 2 is valid, so this also shows that a build that breaks off halfway
    // leaves no road behind.
    EXPECT_TRUE(levels_->Spawner().Roads().empty());

    // A camera fault comes after the build: the level stands, with the stage it had.
    int loadedEvents = 0;
    const Engine::Subscription counting = LevelController::OnLevelLoaded().Subscribe([&] { ++loadedEvents; });
    // Stage two stands in for leftover state. The failed load ends before the stage is reset, so
    // the value is still 2 afterwards, and no loaded event is raised.
    LevelController::SetStageTwo();
    EXPECT_EQ(levels_->LoadLevel(3), LevelLoadResult::Failed);
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "There are no Camera Data with 'ghost_cam' id in the database!"));
    EXPECT_TRUE(levels_->IsLevelLoaded());
    EXPECT_EQ(LevelController::Stage(), 2);
    EXPECT_EQ(loadedEvents, 0);
    // A run started on it begins before the finish all the same.
    levels_->StartLevel();
    EXPECT_EQ(LevelController::Stage(), 1);
}

TEST_F(LevelControllerTest, ALevelWithoutAUsableMovementModeFailsToLoad) {
    modes_->movementModes.pop_back();  // no Sideways settings
    database_->levels[1]->movementMode = Virelo::MovementModeType::Sideways;
    // The value 7 has no enumerator. The message then shows the number, where a known mode such as
    // Sideways is shown by name.
    database_->levels[2]->movementMode = static_cast<Virelo::MovementModeType>(7);
    Build();
    struct Case {
        int index;
        std::string error;
    };
    for (const Case& c : {Case{1, "There is no movement mode 'Sideways'"}, Case{2, "no movement mode '7'"}}) {
        // A good load first gives the manager a current mode, so the null found below is the
        // result of the failed load and not a mode that was never set.
        levels_->LoadLevel(0);
        EXPECT_EQ(levels_->LoadLevel(c.index), LevelLoadResult::Failed) << c.index;
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error)) << c.index;
        EXPECT_FALSE(levels_->IsLevelLoaded()) << c.index;
        EXPECT_EQ(Virelo::MovementManager::CurrentMode(), nullptr) << c.index;
    }

    // Level 0 loaded without trouble in the loop above, so the failure that follows is due only to
    // the missing manager.
    Engine::Object::Destroy(movement_);
    Step();
    log().Clear();
    EXPECT_EQ(levels_->LoadLevel(0), LevelLoadResult::Failed) << "no movement manager";
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There is no movement manager; level #0 cannot be played"));
}

TEST_F(LevelControllerTest, WithoutLevelsNothingLoads) {
    database_->levels.clear();
    Build();
    EXPECT_EQ(levels_->LoadLevel(0), LevelLoadResult::Failed);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There are no levels in the database"));
    EXPECT_FALSE(levels_->IsLevelLoaded());
    // With no level loaded the reward is absent, which is distinct from a reward of 0.
    EXPECT_EQ(levels_->LoadedRewardAmount(), std::nullopt);
}

TEST_F(LevelControllerTest, LoadsAndStartsAreRefusedDuringARun) {
    Build();
    levels_->LoadLevel(1);
    // The run flag is raised by hand, since this build has no game controller that would open a
    // run.
    Virelo::GameController::SetIsGameActive(true);
    EXPECT_EQ(levels_->LoadLevel(3), LevelLoadResult::Failed);
    levels_->StartLevel();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[LevelController] LoadLevel(3) during a run - ignored"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[LevelController] StartLevel during a run - ignored"));
    EXPECT_TRUE(squad_->Characters().empty()) << "the squad was started";
    // Still 5 + 1 = 6 on Z: the refused load of level 3 would have put the squad at 8.
    EXPECT_EQ(squad_->transform()->position(), glm::vec3(0.0f, 0.0f, 6.0f)) << "on level 1's spawn";
    EXPECT_EQ(LevelController::CurrentLevelIndex(), 1);
    EXPECT_TRUE(levels_->IsLevelLoaded());
    // The flag is set through a static call and does not belong to the level controller, so the
    // test that raised it lowers it again.
    Virelo::GameController::SetIsGameActive(false);
}

TEST_F(LevelControllerTest, StartingPlacesTheSquadAndReopensACompletedLevel) {
    Build();
    levels_->LoadLevel(0);
    // A record left complete by an earlier run is the state that a start has to reopen.
    Record().SetStatus("COMPLETE");
    Mode().HandleDrag({1.0f, 0.0f});  // between runs a drag moves only the stored position
    levels_->StartLevel();
    ASSERT_EQ(squad_->Characters().size(), 1u);
    EXPECT_EQ(squad_->LeadCharacter()->Data().id, "drone") << "the level's character type";
    EXPECT_EQ(squad_->GetCharacterType(), Virelo::CharacterType::Generic);
    // The drag above moved the stored position; the start overwrites it with the spawn, so X is
    // back at 0.
    EXPECT_EQ(Mode().Position(), glm::vec3(0.0f, 0.0f, 5.0f)) << "at the level's spawn";
    EXPECT_EQ(Record().Status(), "IN_PROGRESS");
    EXPECT_TRUE(log().Contains("[LevelController] Status reset to IN_PROGRESS for level start"));

    log().Clear();
    // The record is already in progress this time, so nothing is reset or logged, and the squad
    // keeps one member instead of gaining a second.
    levels_->StartLevel();
    EXPECT_FALSE(log().Contains("Status reset"));
    EXPECT_EQ(squad_->Characters().size(), 1u) << "a second start kept the first start's squad";
}

TEST_F(LevelControllerTest, OneContinueRevivesTheSquadOnce) {
    Build();
    Virelo::PlayerBehavior& squad = *squad_;
    levels_->LoadLevel(0);
    ASSERT_TRUE(squad.Characters().empty());
    // The grant is a single flag in the guard. Revive() consumes it, which is what limits one
    // grant to one revival.
    LevelProgressGuard::GrantContinue();
    levels_->Revive();
    ASSERT_EQ(squad.Characters().size(), 1u) << "the grant revived nobody";
    EXPECT_EQ(squad.LeadCharacter()->Data().id, "drone") << "the level's character type";
    EXPECT_FALSE(LevelProgressGuard::HasContinue());
    EXPECT_TRUE(log().Contains("[LevelController] Status reset to IN_PROGRESS for revive"));

    levels_->Revive();
    EXPECT_EQ(squad.Characters().size(), 1u);
    // The full list of warnings is compared, so the first revive must have logged none and the
    // second exactly this one.
    EXPECT_EQ(log().Lines(LogLevel::Warning),
              (std::vector<std::string>{"[LevelController] Revive without a game-over continue - ignored"}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u) << ::testing::PrintToString(log().Lines(LogLevel::Error));
}

TEST_F(LevelControllerTest, AContinueWithoutASquadIsDroppedRatherThanKeptForALaterRevive) {
    Build();
    levels_->LoadLevel(0);
    Engine::GameObject::Destroy(squad_->gameObject());
    Step();
    ASSERT_EQ(Virelo::PlayerBehavior::Instance(), nullptr);
    // The squad is gone before the grant is made. Revive() must still use the grant up, or a squad
    // created later could be revived on an old one.
    LevelProgressGuard::GrantContinue();
    levels_->Revive();
    EXPECT_FALSE(LevelProgressGuard::HasContinue());
    EXPECT_EQ(log().Lines(LogLevel::Warning),
              (std::vector<std::string>{"[LevelController] Revive without a squad - ignored"}));
}

TEST_F(LevelControllerTest, UnloadingClearsTheLevelAndUnloadAllTheirPools) {
    Build();
    levels_->LoadLevel(0);
    // A Ref tests false once its object is destroyed. That lets the end of this test tell a road
    // that is merely switched off from one that is gone.
    const Engine::Ref<Engine::GameObject> road = levels_->Spawner().Roads().front();
    // Mode and squad are both moved away from the origin, so finding them at zero afterwards shows
    // that the unload reset them.
    Mode().SetPosition({1.0f, 0.0f, 9.0f});
    StartSquadAside();
    levels_->UnloadLevel();
    EXPECT_TRUE(squad_->Characters().empty());
    EXPECT_EQ(squad_->transform()->position(), glm::vec3(0.0f));
    EXPECT_EQ(Mode().Position(), glm::vec3(0.0f));
    EXPECT_FALSE(levels_->IsLevelLoaded());
    // Unloading a level only deactivates its road; the object still exists and can be asked for
    // its state. UnloadAll() below destroys it.
    EXPECT_FALSE(road->activeSelf());

    levels_->LoadLevel(0);
    levels_->UnloadAll();
    Step();
    EXPECT_FALSE(road);
    EXPECT_FALSE(levels_->IsLevelLoaded());
}

TEST_F(LevelControllerTest, TheServersLevelReloadsOnlyWhenItIsPlayableAndNew) {
    struct Case {
        // The number as the server sends it, counted from 1: number 3 means index 2.
        int levelNumber;
        // How far the player has got, on the same scale as the level number. A server level above
        // it is not loaded, one equal to it is.
        int progressLevel;
        bool active;
        const char* line;  // a line logged; empty: the level was reloaded
    };
    // With level 1 current: 3 is refused during a run, and again when progress is only 2. Number 2
    // is index 1, already loaded. 0 gives index -1 and 6 gives index 5, both outside the levels;
    // they are ignored here, whereas LoadLevel() would fall back to the first level. Only number 3
    // with progress 3 passes every check and loads index 2.
    const std::vector<Case> cases{
        {3, 5, true, "[LevelController] Level 3 from the server arrived during a run - not reloading"},
        {3, 2, false, "[LevelController] Level 3 is ahead of the player's progress, not loading it"},
        {2, 5, false, "[LevelController] No level reload needed. Server level: 1, Current level: 1"},
        {0, 5, false, "[LevelController] No level reload needed. Server level: -1, Current level: 1"},
        {kLevels + 1, kLevels + 1, false, "[LevelController] No level reload needed. Server level: 5"},
        {INT32_MIN, 5, false, "No level reload needed"},
        {3, 3, false, ""},
    };
    Build();
    for (const Case& c : cases) {
        // The load comes before the run flag is raised, because loads during a run are refused. It
        // also undoes a reload made by the case before.
        levels_->LoadLevel(1);
        LevelProgressGuard::SetProgressLevel(c.progressLevel);
        Virelo::GameController::SetIsGameActive(c.active);
        log().Clear();
        // The controller is reached through the save data event and not called directly, so its
        // subscription is tested too.
        Virelo::SaveDataController::OnLevelNumberChanged().Raise(c.levelNumber);
        Virelo::GameController::SetIsGameActive(false);
        if (*c.line != '\0') {
            EXPECT_TRUE(log().Contains(c.line)) << c.levelNumber;
            EXPECT_EQ(LevelController::CurrentLevelIndex(), 1) << c.levelNumber;
            EXPECT_TRUE(squad_->Characters().empty()) << c.levelNumber;
        } else {
            EXPECT_TRUE(log().Contains("[LevelController] Reloading level from server: 2"));
            EXPECT_EQ(LevelController::CurrentLevelIndex(), 2);
            EXPECT_EQ(squad_->Characters().size(), 1u) << "started behind the menu";
        }
    }
}

TEST_F(LevelControllerTest, AServerLevelThatFailsToLoadStartsNoLevel) {
    // Number 3 from the server maps to this level, index 2.
    database_->levels[2]->roadsData.clear();
    Build();
    levels_->LoadLevel(1);
    Record().SetStatus("COMPLETE");
    // Progress is well past level 3, so the check against progress cannot be what stops the start.
    LevelProgressGuard::SetProgressLevel(5);
    log().Clear();
    Virelo::SaveDataController::OnLevelNumberChanged().Raise(3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There are no Roads elements in the level #2!"));
    EXPECT_FALSE(levels_->IsLevelLoaded());
    EXPECT_TRUE(squad_->Characters().empty()) << "the squad was started";
    EXPECT_EQ(Record().Status(), "COMPLETE") << "the progress record was reopened for a level not loaded";
    EXPECT_FALSE(log().Contains("Started new level"));
}

TEST_F(LevelControllerTest, ARunDoesNotOpenOnALevelThatFailsToLoad) {
    // The flow opens on level 0 here, as the error below confirms, so that is the level to break.
    database_->levels[0]->roadsData.clear();
    Build(true);
    Virelo::GameController::StartLevel();
    EXPECT_FALSE(Virelo::GameController::IsGameActive());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There are no Roads elements in the level #0!"));
}

TEST_F(LevelControllerTest, TheFlowPlaysTheBuiltLevel) {
    Build(true);
    Virelo::GameController::StartLevel();
    EXPECT_TRUE(levels_->IsLevelLoaded());
    EXPECT_TRUE(Virelo::GameController::IsGameActive());
    // The guard is told that the kept finish was reached before the level is completed, the same
    // order as in a played run.
    LevelProgressGuard::OnFinishReached(levels_->KeptFinish());
    Virelo::GameController::CompleteLevel();
    // Completing level 0 moves the stored index on to the next level, 1.
    EXPECT_EQ(Virelo::GameController::StoredLevelIndex(), 1);
}

}  // namespace
}  // namespace GameplayTest
