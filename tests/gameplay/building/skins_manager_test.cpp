/*
 * Checks how the manager turns content ids into objects. Gates, enemies, obstacles and roads come
 * from pools that Init sets up from the database, and an object is free for reuse once it is
 * inactive; characters are made anew on request. An id unknown to its kind gives null and a logged
 * error. Each test fills a manager of its own, so edits to the database must come before Init.
 */
#include "gameplay/building/skins_manager.h"

#include <gtest/gtest.h>

#include "gameplay/building/level_building_test.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Virelo::CharacterType;
using Virelo::SkinsManager;

class SkinsManagerTest : public LevelBuildingTest {};

TEST_F(SkinsManagerTest, PoolsAreNamedByTemplateAndIdAndUnknownIdsAreErrors) {
    auto database = Database();
    database->gatesData.push_back(Named<Virelo::GateData>("bare_gate", ""));
    database->roadsData.push_back(Named<Virelo::RoadData>("bare_road", ""));
    SkinsManager skins;
    skins.Init(database);

    Engine::GameObject* gate = skins.GetGate("gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_EQ(gate->name(), "T Gate_gate e0");
    EXPECT_EQ(skins.GetEnemy("gate"), nullptr);  // ids belong to their own kind
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Enemy with id gate is not found."));

    // A record without a template has no pool; a road without one keeps a pool that cannot give.
    EXPECT_EQ(skins.GetGate("bare_gate"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Gate with id bare_gate is not found."));
    // Emptied so that earlier lines cannot confuse the next check: a road without a template
    // yields null but must not be reported as unknown.
    log().Clear();
    EXPECT_EQ(skins.GetRoad("bare_road"), nullptr);
    EXPECT_FALSE(log().Contains("Road with id bare_road is not found."));
    EXPECT_EQ(skins.GetRoad("nowhere"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Road with id nowhere is not found."));

    EXPECT_TRUE(skins.HasGun("pistol"));
    EXPECT_FALSE(skins.HasGun(""));
    EXPECT_FALSE(skins.HasGun("rifle"));
}

TEST_F(SkinsManagerTest, AFreedObjectIsReusedAndReleaseAllDestroysThePools) {
    SkinsManager skins;
    skins.Init(Database());
    Engine::GameObject* first = skins.GetObstacle("obstacle");
    EXPECT_NE(skins.GetObstacle("obstacle"), first);  // still in use: a second copy
    // Both copies are in use up to here. Freeing the first makes it, and not the second, the one
    // given out next.
    first->SetActive(false);
    EXPECT_EQ(skins.GetObstacle("obstacle"), first);

    // ReleaseAll leaves the raw pointer dangling, so the check goes through a Ref, after a Step in
    // which the destruction can finish.
    const Engine::Ref<Engine::GameObject> kept(first);
    skins.ReleaseAll();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(skins.GetObstacle("obstacle"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Obstacle with id obstacle is not found."));
}

TEST_F(SkinsManagerTest, TheFirstDefaultOfEachKindWins) {
    auto database = Database();
    // Added behind soldier and pistol, which are defaults already, so these two must lose.
    database->charactersData.push_back(Default<Virelo::CharacterData>("ranger", "T Character"));
    database->gunsData.push_back(Default<Virelo::GunData>("rifle", "T Gun"));
    SkinsManager skins;
    skins.Init(database);

    EXPECT_TRUE(log().Contains(
        LogLevel::Error, "There are multiple default characters of type 'Humanoid' in the Level Database"));
    EXPECT_EQ(skins.DefaultGunId(), "pistol");
    Engine::GameObject* character = skins.CreateDefaultCharacter(CharacterType::Humanoid);
    ASSERT_NE(character, nullptr);
    auto* fake = character->GetComponent<FakeCharacter>();
    EXPECT_EQ(fake->characterId, "soldier");
    EXPECT_TRUE(fake->armed);
    EXPECT_NE(skins.CreateCharacter("soldier"), character);  // created afresh, never pooled

    // The records keep their default type, which the result above shows to be Humanoid, so no
    // character is left for Generic.
    EXPECT_EQ(skins.CreateDefaultCharacter(CharacterType::Generic), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "There are no default character of type 'Generic in the LevelsDatabase'"));
    EXPECT_EQ(skins.CreateCharacter("ghost"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Character with id ghost is not found."));
}

TEST_F(SkinsManagerTest, WithoutADefaultGunTheIdStaysEmpty) {
    auto database = Database();
    // The pistol is the one gun in this database, so no default remains and no other gun takes its
    // place.
    database->gunsData.front().isDefault = false;
    SkinsManager skins;
    skins.Init(database);
    EXPECT_EQ(skins.DefaultGunId(), "");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "There is no default gun in the Level Database"));
}

}  // namespace
}  // namespace GameplayTest
