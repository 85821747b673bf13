/*
 * Builds small levels through the spawner and checks what stands on the road, what was journalled
 * and what was logged. Open comes first in each test: it starts the save, fills the skins manager
 * from a database and hands that manager to the spawner. Build then takes pooled objects from the
 * manager and Clear gives them back, so a second Build can get the same ones. The bonus stage is
 * the exception, created for each build and destroyed at Clear.
 */
#include "gameplay/building/level_spawner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/key_hash.h"
#include "gameplay/building/level_building_test.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/finish/bonus_stage_save.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Virelo::BoosterLevelData;
using Virelo::EnemyLevelData;
using Virelo::EnvironmentLevelData;
using Virelo::FinishLevelData;
using Virelo::GateLevelData;
using Virelo::LevelData;
using Virelo::ObstacleLevelData;
using Virelo::RoadLevelData;

class LevelSpawnerTest : public LevelBuildingTest {
protected:
    // With the bonus stage rotation stored on disk when given.
    void Open(std::optional<int> bonusStageId = std::nullopt,
              std::shared_ptr<Virelo::LevelsDatabase> database = Database()) {
        // Maps hashed save keys to JSON text. It stays empty when no id is given, and the rotation
        // then starts at stage_a.
        std::map<int32_t, std::string> saved;
        if (bonusStageId) {
            saved[Engine::KeyHash(Virelo::BonusStageSave::kSaveKey)] =
                nlohmann::json{{"bonusStageId", *bonusStageId}, {"bonusStageProgress", 0.5}}.dump();
        }
        Start(saved, nullptr);
        database_ = std::move(database);
        skins_.Init(database_);
        spawner_.SetLevelObjects(&skins_);
    }

    // The z values lie far apart, so the gate at 10 and the booster at 30 form separate rows, and
    // the obstacle shares neither x nor z with the booster.
    static LevelData OneOfEach() {
        LevelData level;
        level.gatesData.push_back(At<GateLevelData>("gate", {0, 0, 10}));
        level.obstaclesData.push_back(At<ObstacleLevelData>("obstacle", {1, 0, 20}));
        level.environmentLevelData.push_back(At<EnvironmentLevelData>("environment", {0, 0, 0}));
        level.roadsData.push_back(At<RoadLevelData>("road", {0, 0, 50}));
        level.finishLevelData.push_back(At<FinishLevelData>("finish", {0, 0, 90}));
        level.enemiesData.push_back(At<EnemyLevelData>("enemy", {0, 0, 60}));
        level.boostersData.push_back(At<BoosterLevelData>("booster", {-1, 0, 30}));
        return level;
    }

    FakeStage* Stage() const { return static_cast<FakeStage*>(spawner_.BonusStage()); }

    std::shared_ptr<Virelo::LevelsDatabase> database_;
    // Declared before spawner_, which is given a pointer to it, so that it is destroyed after the
    // spawner.
    Virelo::SkinsManager skins_;
    Virelo::LevelSpawner spawner_;
};

TEST_F(LevelSpawnerTest, BuildsKindByKindAndClearsInItsOwnOrder) {
    Open();
    spawner_.Build(OneOfEach());
    // The road is built too, but its template has no component to write an entry. Boosters come
    // last, when the obstacles they may ride already exist.
    EXPECT_EQ(Built(), (BuildJournal{"init gate", "init obstacle", "init environment", "init finish",
                                     "init enemy", "init booster"}));
    ASSERT_EQ(spawner_.Roads().size(), 1u);
    Engine::GameObject* road = spawner_.Roads().front().Get();
    EXPECT_EQ(road->transform()->position(), glm::vec3(0, 0, 50));  // only moved
    EXPECT_EQ(Objects(spawner_.Enemies()).front()->transform()->position(), glm::vec3(0, 0, 60));

    Built().clear();
    spawner_.Clear();
    EXPECT_EQ(Built(), (BuildJournal{"clear gate", "clear booster", "clear obstacle", "clear environment",
                                     "clear enemy", "clear finish", "clear stage stage_a"}));
    EXPECT_FALSE(road->activeSelf());
    EXPECT_TRUE(spawner_.Gates().empty());
    EXPECT_TRUE(spawner_.Roads().empty());
    EXPECT_TRUE(spawner_.Groups().empty());
    EXPECT_EQ(spawner_.FirstStageFinish(), nullptr);

    // The next build takes the same objects back from the pools.
    spawner_.Build(OneOfEach());
    EXPECT_EQ(spawner_.Roads().front().Get(), road);
}

TEST_F(LevelSpawnerTest, AnElementNamingNoContentIsSkipped) {
    Open();
    LevelData level = OneOfEach();
    level.gatesData.push_back(At<GateLevelData>("ghost_gate", {0, 0, 40}));
    level.roadsData.push_back(At<RoadLevelData>("ghost_road", {0, 0, 100}));
    spawner_.Build(level);
    EXPECT_EQ(spawner_.Gates().size(), 1u);
    EXPECT_EQ(spawner_.Roads().size(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Gate with id ghost_gate is not found."));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Road with id ghost_road is not found."));
}

TEST_F(LevelSpawnerTest, TheRoadReachesOnePieceBehindItsNearestPieceAndClearsWithIt) {
    std::shared_ptr<Virelo::LevelsDatabase> database = Database();
    Virelo::RoadData shortRoad = database->roadsData.front();
    shortRoad.id = "short_road";
    shortRoad.lengthAlongZ = 25.0f;
    database->roadsData.push_back(shortRoad);
    Open(std::nullopt, database);
    LevelData level = OneOfEach();
    level.roadsData.push_back(At<RoadLevelData>("short_road", {0, 0, 0}));  // after one further on
    spawner_.Build(level);
    ASSERT_EQ(spawner_.Roads().size(), 3u);
    // The nearest piece is judged by z and not by list order: the one at 0, 25 long, is repeated
    // at 0 - 25 = -25 and appended as the third road.
    Engine::GameObject* leadIn = spawner_.Roads().back().Get();
    EXPECT_EQ(leadIn->transform()->position(), glm::vec3(0, 0, -25));
    EXPECT_NE(leadIn, spawner_.Roads()[1].Get());
    spawner_.Clear();
    EXPECT_FALSE(leadIn->activeSelf());

    // A kind of no length has nothing to repeat; the authored pieces stand alone.
    spawner_.Build(OneOfEach());
    EXPECT_EQ(spawner_.Roads().size(), 1u);
}

TEST_F(LevelSpawnerTest, ABoosterRidesTheFirstObstacleAtItsXAndZ) {
    struct Case {
        glm::vec3 booster;
        int carrier;  // index into the obstacles, -1: none
    };
    // An obstacle stands at x 1.5, z 40. The value 40.00001 is about 0.00001 off, more than a
    // millionth as a distance but less as a share of 40, so it still matches. Two obstacles fit
    // (-3, 70), at index 2 and 3, and the lower index wins.
    const std::vector<Case> cases{
        {{1.5f, 0, 40}, 0},     {{1.5f, 2, 40}, 0},         // height does not matter
        {{1.5f, 0, 40.1f}, -1}, {{1.5f, 0, 40.00001f}, 0},  // within a millionth
        {{-3, 0, 70}, 2},       {{0, 0, 0}, -1},
    };
    Open();
    for (const Case& c : cases) {
        LevelData level;
        for (glm::vec3 at :
             {glm::vec3(1.5f, 0, 40), glm::vec3(-3, 0, 60), glm::vec3(-3, 0, 70), glm::vec3(-3, 0, 70)}) {
            level.obstaclesData.push_back(At<ObstacleLevelData>("obstacle", at));
        }
        level.boostersData.push_back(At<BoosterLevelData>("booster", c.booster));
        spawner_.Build(level);
        Engine::GameObject* expected = c.carrier < 0 ? nullptr : spawner_.Obstacles()[c.carrier].Get();
        EXPECT_EQ(Objects(spawner_.Boosters()).front()->carrier, expected)
            << c.booster.x << ", " << c.booster.z;
        // The fake keeps its carrier through Clear and Init, so a booster reused by the next case
        // could fail a -1 case with the obstacle left over from this one.
        Objects(spawner_.Boosters()).front()->carrier = nullptr;
        spawner_.Clear();
    }
}

TEST_F(LevelSpawnerTest, TheRotatingBonusStageHangsOnTheLastFinish) {
    Open(7);
    LevelData level = OneOfEach();
    level.finishLevelData.push_back(At<FinishLevelData>("finish", {0, 0, 120}));
    spawner_.Build(level);
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage()->stageId, "stage_b");  // 7 mod 3
    EXPECT_EQ(Stage()->finish, spawner_.Finishes()[1].Get());
    EXPECT_EQ(spawner_.FirstStageFinish(), spawner_.Finishes()[1].Get());

    // Taken while the stage is alive, because the spawner forgets it on Clear. The Ref turns false
    // once the object is destroyed, which Step gives a frame to happen.
    const Engine::Ref<Engine::GameObject> stageObject(Stage()->gameObject());
    spawner_.Clear();
    Step();
    EXPECT_FALSE(stageObject);  // created per build, destroyed at clear
    EXPECT_EQ(spawner_.BonusStage(), nullptr);
}

TEST_F(LevelSpawnerTest, ALevelsOwnStageReplacesTheTemplateButNotTheRecord) {
    Open(4);
    LevelData level = OneOfEach();
    // 4 mod 3 is 1, so stage_b is still the record passed to Init; just the template the object is
    // built from changes.
    level.overrideBonusStage = "T Own Stage";
    spawner_.Build(level);
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage()->gameObject()->name(), "T Own Stage");
    EXPECT_EQ(Stage()->stageId, "stage_b");
}

TEST_F(LevelSpawnerTest, AnEditedNegativeStageIdStillPicksAStage) {
    // In C++ -1 % 3 is -1, which is no valid index. The expected stage_c shows the id wrapping
    // round to 2.
    Open(-1);
    spawner_.Build(OneOfEach());
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage()->stageId, "stage_c");
}

TEST_F(LevelSpawnerTest, WithoutAFinishOrWithoutStagesTheLevelHasNoBonusStage) {
    Open();
    LevelData noFinish = OneOfEach();
    noFinish.finishLevelData.clear();
    spawner_.Build(noFinish);
    EXPECT_EQ(spawner_.BonusStage(), nullptr);
    EXPECT_EQ(spawner_.FirstStageFinish(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "The level has no finish"));
    EXPECT_EQ(spawner_.Gates().size(), 1u);  // the rest is built
    spawner_.Clear();

    // The manager shares this database and was set up before the edit, so the stages have to be
    // looked up during the build and not copied earlier.
    database_->bonusStages.clear();
    spawner_.Build(OneOfEach());
    EXPECT_EQ(spawner_.BonusStage(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no bonus stages"));
}

TEST_F(LevelSpawnerTest, RowsGroupBoostersFirstAndTakingOneTurnsTheRowOff) {
    Open();
    LevelData level;
    // A row is measured from its first member. From the booster at 29.9 the gates lie 0.1, 0.15
    // and 0.25 away: the first two join it and the third opens a row of its own.
    level.boostersData.push_back(At<BoosterLevelData>("booster", {0, 0, 29.9f}));
    for (float z : {30.0f, 30.05f, 30.15f})
        level.gatesData.push_back(At<GateLevelData>("gate", {0, 0, z}));
    spawner_.Build(level);
    ASSERT_EQ(spawner_.Groups().size(), 2u);
    EXPECT_EQ(spawner_.Groups()[0]->Members().size(), 3u);
    EXPECT_FLOAT_EQ(spawner_.Groups()[0]->RowZ(), 29.9f);
    EXPECT_EQ(spawner_.Groups()[1]->Members().size(), 1u);  // 0.25 from the row, though 0.15 from a gate

    const std::vector<FakeRoadObject*> gates = Objects(spawner_.Gates());
    FakeRoadObject* booster = Objects(spawner_.Boosters()).front();
    // The row listens to its members, so this one pickup makes it switch off all three and
    // unsubscribe from them. The gate in the other row keeps its listener.
    gates[0]->Take();
    EXPECT_FALSE(booster->IsPickable());
    EXPECT_FALSE(gates[0]->IsPickable());
    EXPECT_FALSE(gates[1]->IsPickable());
    EXPECT_TRUE(gates[2]->IsPickable());
    EXPECT_EQ(booster->ListenerCount(), 0u);
    EXPECT_EQ(gates[0]->ListenerCount(), 0u);
    EXPECT_EQ(gates[2]->ListenerCount(), 1u);

    spawner_.Clear();
    // The pointer is still usable after Clear because the gate went back to its pool instead of
    // being destroyed.
    EXPECT_EQ(gates[2]->ListenerCount(), 0u);  // cleared rows stop listening
}

}  // namespace
}  // namespace GameplayTest
