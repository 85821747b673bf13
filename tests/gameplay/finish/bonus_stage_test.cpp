/*
 * Checks the finish area piece by piece: stripe colours, the placement of a bonus stage, the
 * chest's payout, repeated Init and Clear of the first finish, the counter of played stages, and
 * scenery. The FinishTest scene has already initialised a first finish with one stage on it when a
 * test body starts, so the tests call Init, Open or Clear again to see what a second call changes.
 * Results are read from transforms, the movement manager's list of movers, the log and the
 * currency balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/render/material_property_block.h"
#include "finish_test.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/finish/environment_behavior.h"

namespace GameplayTest {
namespace {

using Engine::Color;
using Engine::LogLevel;
using Virelo::CurrencyType;
using Virelo::MovementManager;

bool Registered(const Virelo::OppositeMover* mover) {
    const auto& movers = MovementManager::Movers();
    return std::find(movers.begin(), movers.end(), mover) != movers.end();
}

class BonusStageTest : public FinishTest {
protected:
    static std::vector<Color> StripeColours(const Virelo::BonusStageBehavior& stage) {
        std::vector<Color> colours;
        Engine::MaterialPropertyBlock block;
        for (const auto& stripe : stage.stripes) {
            stripe->GetPropertyBlock(block);
            // An empty block means the stripe has no override of its own; Clear stands for that,
            // so an uncoloured stage compares as three Clear entries.
            colours.push_back(block.isEmpty() ? Color::Clear : block.GetColor("_Color"));
        }
        return colours;
    }
};

TEST_F(BonusStageTest, StripesTakeTheColoursInTurnAndKeepTheirOwnWithoutAny) {
    // Three stripes share two colours, so the index wraps: stripe 0 is red, stripe 1 blue, stripe
    // 2 red again.
    EXPECT_EQ(StripeColours(*stage), (std::vector<Color>{kRed, kBlue, kRed}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);

    // MakeStage also points the fixture's chest, second and obstacle at this new stage, while the
    // member stage still refers to the first one.
    const Virelo::BonusStageBehavior* bare = MakeStage({});
    EXPECT_EQ(StripeColours(*bare), (std::vector<Color>{Color::Clear, Color::Clear, Color::Clear}));
    EXPECT_TRUE(log().Contains("no stripe colours"));
}

TEST_F(BonusStageTest, InitStandsBehindTheFirstFinishWithItsLineLiveAndItsChestOnTheRoad) {
    EXPECT_EQ(stage->transform()->position(), (glm::vec3{0.0f, 0.0f, kFirstZ}));
    EXPECT_EQ(stage->Obstacles().size(), 1u);
    EXPECT_EQ(stage->Obstacles().front().Get(), obstacle);
    EXPECT_TRUE(Registered(second));
    EXPECT_TRUE(Registered(chest));
    EXPECT_TRUE(second->finishCollider->enabled());
}

TEST_F(BonusStageTest, TheChestPaysOncePerInitialisation) {
    chest->Open();
    // The second Open must leave the balance at the 100 points of the first.
    chest->Open();
    EXPECT_EQ(Virelo::CurrencyController::GetAmount(CurrencyType::RewardPoints), 100);
    EXPECT_FALSE(Registered(chest));

    // Init makes the chest payable again but leaves the balance alone, so the next Open takes it
    // from 100 to 200.
    stage->Init(Virelo::BonusStageData(), finish_);
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_TRUE(Registered(chest));
    chest->Open();
    EXPECT_EQ(Virelo::CurrencyController::GetAmount(CurrencyType::RewardPoints), 200);
}

TEST_F(BonusStageTest, AStageWithNothingAuthoredBuildsClearsAndDiesQuietly) {
    Engine::GameObject* object = Engine::GameObject::Create("Plain Stage");
    auto* plain = object->AddComponent<Virelo::BonusStageBehavior>();
    plain->Init(Virelo::BonusStageData(), nullptr);
    // Both a null finish and an object without a finish component have to be accepted without an
    // error.
    plain->Init(Virelo::BonusStageData(), Engine::GameObject::Create("Not A Finish"));
    plain->Clear();
    Engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(BonusStageTest, TheFirstFinishInitsForEachLevelAndClearsOffTheRoad) {
    int reached = 0;
    const Engine::Subscription counting = first->OnReached().Subscribe([&] { ++reached; });
    // This is the second Init, as SetUp already ran one at kFirstZ. The listener subscribed above
    // it is dropped, so the crossing plays the particles but leaves reached at 0.
    first->Init(FinishAt(40.0f));
    EXPECT_EQ(first->transform()->position().z, 40.0f);
    EXPECT_TRUE(Registered(first));
    Virelo::GameController::StartLevel();
    Cross(MakeRunner(), 40.0f);
    EXPECT_EQ(reached, 0) << "the previous level's listeners were dropped";
    EXPECT_TRUE(Playing(first->particles));

    first->Clear();
    EXPECT_FALSE(Registered(first));
    EXPECT_FALSE(finish_->activeSelf());
    EXPECT_TRUE(first->particles.front()->isStopped());
}

TEST_F(BonusStageTest, TheStageCountStartsOverRatherThanOverflow) {
    Virelo::BonusStageSave save;
    // Starting one below the limit, the first count lands on the largest int and the next gives 0,
    // where a plain increment would be signed overflow.
    save.bonusStageId = std::numeric_limits<int>::max() - 1;
    save.CountStagePlayed();
    EXPECT_EQ(save.BonusStageId(), std::numeric_limits<int>::max());
    save.CountStagePlayed();
    EXPECT_EQ(save.BonusStageId(), 0);
}

TEST_F(BonusStageTest, SceneryTakesOnlyItsOwnRecord) {
    Engine::GameObject* object = Engine::GameObject::Create("Trees");
    auto* trees = object->AddComponent<Virelo::EnvironmentBehavior>();
    Virelo::EnvironmentLevelData record;
    record.position = {2.0f, 0.0f, 30.0f};
    trees->Init(record);
    EXPECT_EQ(object->transform()->position(), record.position);

    // A finish record has the wrong type for scenery. The position it carries, z 50, must not be
    // taken, so the object stays at z 30.
    trees->Init(FinishAt(50.0f));
    EXPECT_TRUE(log().Contains("You are trying to init EnvironmentBehavior with the wrong data!"));
    EXPECT_EQ(object->transform()->position(), record.position);

    trees->Clear();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace GameplayTest
