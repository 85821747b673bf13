/*
 * Takes obstacles through their life: a record sets the health, hits or a ram use it up, and the
 * destruction raises an event, drops pickups and clears the object at once or when its particle
 * ends. Coins from a ram are collected by themselves after a delay, which a clear or the loss of
 * the rammer cancels. The currency balance and the game-active flag are static, so tests compare
 * against a balance read beforehand, and loops take leftover coins off the road between passes.
 * Waits are chosen to fall just before or well after a delay.
 */
#include <cmath>
#include <limits>

#include "gameplay/levels/enemy_level_data.h"
#include "gameplay/obstacles/obstacle_initer.h"
#include "gameplay/obstacles/road_drops.h"
#include "gameplay/squad/target_detector.h"
#include "obstacle_test.h"

namespace GameplayTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::DropableItemType;
using Virelo::ObstacleBehavior;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(ObstacleTest, HealthIsClampedOnInitAndShownRoundedUp) {
    struct Case {
        int authored;
        int health;
    };
    // The range is 1 to 100000. The lower end matters because an obstacle that started at 0 would
    // stand on the road with nothing left to shoot away.
    for (const Case& c : {Case{0, 1}, Case{-7, 1}, Case{250000, 100000}, Case{42, 42}}) {
        SCOPED_TRACE(c.authored);
        ObstacleBehavior* obstacle = Placed(c.authored);
        EXPECT_EQ(obstacle->MaxHealth(), c.health);
        EXPECT_EQ(obstacle->CurrentHealth(), static_cast<float>(c.health));
        EXPECT_EQ(Shown(*obstacle), std::to_string(c.health));
    }
}

TEST_F(ObstacleTest, TwoHitsOfHalfItsHealthShowTheRoundedRestThenDestroyItOnce) {
    ObstacleBehavior* obstacle = Placed(5);
    ASSERT_TRUE(Registered(obstacle));
    int destroyed = 0;
    auto subscription = ObstacleBehavior::OnObstacleDestroyed().Subscribe([&](ObstacleBehavior* o) {
        EXPECT_EQ(o, obstacle);
        ++destroyed;
    });

    obstacle->TakeHit(2.5f, glm::vec3(0.0f), 3.0f);
    EXPECT_EQ(obstacle->CurrentHealth(), 2.5f) << "the gun's multiplier is not used";
    // 2.5 is shown as 3. Rounding up keeps a damaged obstacle from reading 0 while it still
    // stands.
    EXPECT_EQ(Shown(*obstacle), "3");
    // A negative damage would heal and a NaN would turn the health into NaN, which no later
    // comparison with 0 could end, so these hits must leave the health alone.
    for (const float nothing : {0.0f, -4.0f, kNaN})
        obstacle->TakeHit(nothing, glm::vec3(0.0f), 1.0f);
    EXPECT_EQ(obstacle->CurrentHealth(), 2.5f);

    obstacle->TakeHit(2.5f, glm::vec3(0.0f), 1.0f);
    // This hit comes after the health has run out. It must not raise the event or drop anything
    // again, hence the count of exactly one.
    obstacle->TakeHit(2.5f, glm::vec3(0.0f), 1.0f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(obstacle->obstacleCollider->enabled());
    EXPECT_FALSE(Active(*obstacle)) << "without a destruction particle it is cleared at once";
    EXPECT_FALSE(Registered(obstacle));
    // The list is compared whole, so a sound played by one of the hits that do nothing would fail
    // here too.
    EXPECT_EQ(Volumes(), (std::vector<float>{1.0f, 1.0f, 0.4f}));
}

TEST_F(ObstacleTest, AHitFlashesAndPunchesOnlyTheObstacleHit) {
    // Read before any hit, as the reference for both the untouched neighbour and the shared
    // material.
    const Engine::Color unlit = material_->GetColor("_EmissionColor");
    ObstacleBehavior* hit = Placed(10);
    ObstacleBehavior* other = Placed(10);
    hit->TakeHit(1.0f, glm::vec3(0.0f), 1.0f);
    // 0.07 s falls in the middle of the flash and the punch; by 0.27 s, after the next wait, both
    // must be over and the scale back at exactly 1.
    StepSeconds(0.07);
    const Engine::Color glow = hit->meshRenderer->sharedMaterial()->GetColor("_EmissionColor");
    EXPECT_GT(glow.r, 0.0f);
    // Both obstacles start from the same material, so a flash written straight into it would light
    // up this one as well. The hit obstacle needs a material of its own.
    EXPECT_EQ(other->meshRenderer->sharedMaterial()->GetColor("_EmissionColor"), unlit);
    EXPECT_EQ(material_->GetColor("_EmissionColor"), unlit) << "the shared look stays as it was";
    EXPECT_NE(hit->visuals->localScale(), glm::vec3(1.0f));

    StepSeconds(0.2);
    EXPECT_EQ(hit->meshRenderer->sharedMaterial()->GetColor("_EmissionColor"), Engine::Color::Clear);
    EXPECT_EQ(hit->visuals->localScale(), glm::vec3(1.0f));
}

TEST_F(ObstacleTest, ARammedObstaclesCoinsFlyToTheRammerHalfASecondLaterButBulletsLeaveThemOnTheRoad) {
    const int before = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    Virelo::CharacterBehavior* hero = Character();

    ObstacleBehavior* shot = MakeObstacle();
    shot->Init(Record(3, DropableItemType::Money, 3, 2.7f));
    // Damage of 10 against a health of 3 destroys it in one hit, with no rammer to collect the
    // coins.
    shot->TakeHit(10.0f, glm::vec3(0.0f), 1.0f);
    EXPECT_EQ(Pickups().size(), 3u);
    // Three times the pickup delay, so coins still lying here are not just waiting for their turn.
    StepSeconds(1.5);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), before);
    EXPECT_EQ(Pickups().size(), 3u);

    ObstacleBehavior* rammed = MakeObstacle();
    rammed->Init(Record(3, DropableItemType::Money, 3, 2.7f));
    rammed->Ram(*hero);
    EXPECT_EQ(Pickups().size(), 6u);
    // Stops short of the half second: the coins are on the road, but nothing may be paid yet.
    StepSeconds(0.45);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), before);
    StepSeconds(0.35);  // the automatic pickup, then the 0.2 s flight
    // The cut is made per coin: 2.7 becomes 2 and three coins pay 6. Cutting the sum of 8.1
    // instead would pay 8. The three coins left over belong to the obstacle that was shot.
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), before + 3 * 2)
        << "each coin pays its value cut toward zero";
    EXPECT_EQ(Pickups().size(), 3u);
}

TEST_F(ObstacleTest, AutomaticPickupsAreCancelledByAClearOrAGoneRammer) {
    const int before = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    enum class Then { ClearObstacle, DestroyRammer, RammerDies };
    for (const Then then : {Then::ClearObstacle, Then::DestroyRammer, Then::RammerDies}) {
        SCOPED_TRACE(static_cast<int>(then));
        Virelo::CharacterBehavior* hero = Character(glm::vec3(0.0f, 0.0f, -20.0f));
        ObstacleBehavior* obstacle = MakeObstacle();
        obstacle->Init(Record(3, DropableItemType::Money, 2, 5.0f));
        obstacle->Ram(*hero);
        // The pickups are still pending at 0.2 s, so each case interrupts them before they fire.
        // The further second then runs past both the delay and the flight.
        StepSeconds(0.2);
        if (then == Then::ClearObstacle) obstacle->Clear();
        if (then == Then::DestroyRammer) Engine::GameObject::Destroy(hero->gameObject());
        if (then == Then::RammerDies) hero->Die();
        StepSeconds(1.0);
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), before);
        EXPECT_EQ(Pickups().size(), 2u) << "the coins stay on the road";
        squadCleared.Raise();  // takes the coins off the road for the next case
        if (then == Then::ClearObstacle) Engine::GameObject::Destroy(hero->gameObject());
        Step();
    }
}

// The destruction particle holds the clear back until it ends; its end clears the obstacle, and with it
// the pending automatic pickups, so an effect shorter than the pickup delay cancels them.
TEST_F(ObstacleTest, ADestructionParticleHidesTheModelAndItsEndClearsTheObstacle) {
    struct Case {
        float particleSeconds;
        bool picked;
    };
    // With the pickup due at 0.5 s, a particle of 1 s leaves time for it and the coin pays 4,
    // while one of 0.2 s clears the obstacle first and pays nothing.
    for (const Case& c : {Case{1.0f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(c.particleSeconds);
        const int before = CurrencyController::GetAmount(CurrencyType::RewardPoints);
        Virelo::CharacterBehavior* hero = Character(glm::vec3(0.0f, 0.0f, -20.0f));
        ObstacleBehavior* obstacle = MakeObstacle(c.particleSeconds);
        obstacle->Init(Record(3, DropableItemType::Money, 1, 4.0f));
        obstacle->Ram(*hero);
        // The object must stay active while its model is hidden, or the particle and the pending
        // pickups would stop with it.
        EXPECT_TRUE(Active(*obstacle));
        EXPECT_FALSE(obstacle->visuals->gameObject()->activeSelf());
        EXPECT_FALSE(obstacle->healthText->gameObject()->activeSelf()) << "the number goes with the model";
        EXPECT_TRUE(obstacle->destructionParticle->isPlaying());
        StepSeconds(1.6);
        EXPECT_FALSE(Active(*obstacle));
        EXPECT_TRUE(obstacle->visuals->gameObject()->activeSelf()) << "ready for its next use";
        EXPECT_TRUE(obstacle->healthText->gameObject()->activeSelf()) << "ready for its next use";
        EXPECT_FALSE(Registered(obstacle));
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints) - before, c.picked ? 4 : 0);
        squadCleared.Raise();
        Engine::GameObject::Destroy(hero->gameObject());
        Step();
    }
}

TEST_F(ObstacleTest, ADropThatCannotBeMadeIsSkippedAndLogged) {
    Virelo::Drop::Unload();  // no provider serves any drop now
    Virelo::CharacterBehavior* hero = Character();
    ObstacleBehavior* obstacle = MakeObstacle();
    obstacle->Init(Record(3, DropableItemType::Money, 2, 5.0f));
    obstacle->Ram(*hero);
    // Waits past the pickup delay, so a drop that was not made must also be left out of the
    // automatic pickup.
    StepSeconds(1.0);
    EXPECT_TRUE(Pickups().empty());
    // Drop 2 of 2 shows that the loop goes on after the first failure, and that drops are numbered
    // from 1.
    EXPECT_TRUE(log().Contains("Drop 2 of 2 for 'crate' was not made; it is skipped"));
}

TEST_F(ObstacleTest, AnObstacleThatDropsNoneDropsNothing) {
    ObstacleBehavior* obstacle = MakeObstacle();
    // The record still asks for 3 items worth 5 each; the type alone rules them out.
    obstacle->Init(Record(3, DropableItemType::None, 3, 5.0f));
    obstacle->Ram(*Character());
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(ObstacleTest, ADropsValueIsCutTowardZeroAndSaturatesIntoTheIntRange) {
    struct Case {
        float value;
        int amount;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Converting a float outside the int range is undefined in C++, so the limits have to be
    // applied before the cast: 3e9 is above 2147483647 and gives the maximum. Cutting toward zero
    // turns -2.7 into -2, where rounding down would give -3.
    for (const Case& c : {Case{2.7f, 2}, Case{-2.7f, -2}, Case{kNaN, 0}, Case{3e9f, kMax}, Case{-3e9f, kMin},
                          Case{std::numeric_limits<float>::infinity(), kMax}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Virelo::RoadDrops::ItemAmount(c.value), c.amount);
    }
}

TEST_F(ObstacleTest, TheRollingSpeedFollowsTheRoadWhileARunIsActive) {
    ObstacleBehavior* obstacle = Placed(5);
    obstacle->SetMoving(true, 10.0f);
    StepSeconds(0.1);
    EXPECT_EQ(obstacle->animator->GetFloat("Rolling Speed"), 2.0f);
    // The obstacle is still set to move at 10, so this zero comes from the closed run alone. The
    // run is opened again below to test the moving flag by itself.
    Virelo::GameController::SetIsGameActive(false);
    StepSeconds(0.1);
    EXPECT_EQ(obstacle->animator->GetFloat("Rolling Speed"), 0.0f);
    Virelo::GameController::SetIsGameActive(true);
    obstacle->SetMoving(false, 10.0f);
    StepSeconds(0.1);
    EXPECT_EQ(obstacle->animator->GetFloat("Rolling Speed"), 0.0f);
}

TEST_F(ObstacleTest, InitWithAnotherKindsRecordIsRefused) {
    ObstacleBehavior* obstacle = Placed(5);
    // An enemy record compiles as an argument to Init, so the wrong kind can be noticed only at
    // run time. The health of 5 from the first record must survive the refusal.
    obstacle->Init(Virelo::EnemyLevelData{});
    EXPECT_TRUE(log().Contains("You are trying to init Obstaclebehavior with the wrong data!"));
    EXPECT_EQ(obstacle->MaxHealth(), 5);
}

TEST_F(ObstacleTest, AnIniterBuildsTheRecordWhenItsObjectStarts) {
    ObstacleBehavior* obstacle = MakeObstacle();
    obstacle->transform()->SetPosition(glm::vec3(1.0f, 0.5f, 30.0f));
    auto* initer = obstacle->gameObject()->AddComponent<Virelo::ObstacleIniter>();
    initer->health = 500000;
    initer->boosterHeight = 1.5f;
    initer->dropType = DropableItemType::Money;
    initer->dropAmount = -3.0f;
    // The record is built when the object starts in this frame, so the position and the fields
    // have to be set before it.
    Step();
    EXPECT_EQ(obstacle->MaxHealth(), 100000);
    EXPECT_EQ(obstacle->BoosterHeight(), 1.5f);
    EXPECT_EQ(obstacle->Data().position, glm::vec3(1.0f, 0.5f, 30.0f));
    EXPECT_EQ(obstacle->Data().dropItemsCount, 1);
    EXPECT_EQ(obstacle->Data().dropCurrencyType, CurrencyType::RewardPoints);
    // The authored -3 is raised to 0. ItemAmount keeps the sign of a negative value, so without
    // this floor the drop could carry a negative amount.
    EXPECT_EQ(obstacle->Data().DropItemValue(), 0.0f);
}

TEST_F(ObstacleTest, TheSquadsDetectorForgetsAnObstacleAsItIsDestroyed) {
    Engine::GameObject* object = Engine::GameObject::Create("Detector");
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* detector = object->AddComponent<Virelo::TargetDetector>();
    detector->Activate();
    int emptied = 0;
    detector->OnNoTargets([&] { ++emptied; });
    ObstacleBehavior* obstacle = Placed(2);
    // The trigger handler is called directly, so the test does not depend on the physics reporting
    // an overlap.
    detector->OnTriggerEnter(obstacle->obstacleCollider.Get());
    ASSERT_TRUE(detector->HasTargets());
    // No frame runs between this hit and the checks: the detector must drop the target during the
    // destruction itself, and report being empty once.
    obstacle->TakeHit(5.0f, glm::vec3(0.0f), 1.0f);
    EXPECT_FALSE(detector->HasTargets());
    EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace GameplayTest
