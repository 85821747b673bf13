/*
 * Takes pickups through their whole life on stepped time: they appear above a point, fall, land,
 * open their trigger, fly to a character, pay on arrival and go back to their pool. A test usually
 * spawns through the fixture, steps just past the fall time, then starts a pickup either by
 * letting a character's body touch the trigger or by calling Pickup directly. Outcomes are read
 * from the currency amounts, the recorded heals, the playing volumes and the pickup's trigger and
 * active flags. The closing tests turn to Drop itself: requests it refuses, the order of its
 * providers, and what Unload leaves behind.
 */
#include "drop_test.h"

#include <string>

#include <glm/geometric.hpp>

#include "gameplay/drops/custom_drop_item.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/movement/sideways_movement_mode.h"

namespace GameplayTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::Drop;
using Virelo::DropableItemType;
using Virelo::DropFallingStyle;
using Virelo::ItemDropBehaviour;

// Height is left out because pickups start above the point they are measured from and rest at a
// height of their own.
float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST_F(DropTest, APickupStartsAboveThePlaceOfDeathAndLandsOnTheRingAroundIt) {
    const glm::vec3 death(3.0f, 0.5f, 10.0f);
    std::vector<ItemDropBehaviour*> drops;
    // The landing spot is bounded rather than fixed, so several pickups are tried and each is held
    // to the same limits.
    for (int i = 0; i < 8; ++i) {
        ItemDropBehaviour* drop = Spawn(Money(1), -1.0f, death);
        ASSERT_NE(drop, nullptr);
        const glm::vec3 start = drop->transform()->position();
        // The 1.0 is the offsetY of the fixture's settings: a death at height 0.5 starts the fall
        // at 1.5.
        EXPECT_NEAR(start.y, death.y + 1.0f, 1e-4f);
        EXPECT_LE(HorizontalDistance(start, death), 0.05f + 1e-4f);
        EXPECT_FALSE(TriggerOn(*drop)) << "no pickup while it falls";
        drops.push_back(drop);
    }
    StepSeconds(kFallTime + 0.05);
    for (ItemDropBehaviour* drop : drops) {
        const glm::vec3 at = drop->transform()->position();
        // A landed pickup rests 0.1 above the place of death, here at 0.6.
        EXPECT_NEAR(at.y, death.y + 0.1f, 1e-4f);
        const float distance = HorizontalDistance(at, death);
        // The settings' radius of 2 gives a ring from 0.9 to 1.2 times that, 1.8 to 2.4, with a
        // little slack for rounding.
        EXPECT_GE(distance, 1.8f - 1e-3f);
        EXPECT_LE(distance, 2.4f + 1e-3f);
        EXPECT_TRUE(TriggerOn(*drop)) << "a collect delay of -1 opens the trigger on landing";
    }
}

// The delay of 1 second counts from landing, not from the spawn. The first check comes 0.5 seconds
// after landing and finds the trigger shut; the second comes at 1.1 seconds and finds it open.
TEST_F(DropTest, TheTriggerOpensOnlyOnceTheCollectDelayHasPassedAfterLanding) {
    ItemDropBehaviour* drop = Spawn(Money(1), 1.0f);
    StepSeconds(kFallTime + 0.5);
    EXPECT_FALSE(TriggerOn(*drop));
    StepSeconds(0.6);
    EXPECT_TRUE(TriggerOn(*drop));
}

TEST_F(DropTest, ACharacterTouchingALandedCoinMakesItFlyToItAndPaysOnArrival) {
    struct Case {
        CurrencyType type;
        int amount;
    };
    for (const Case& c : {Case{CurrencyType::Money, 3}, Case{CurrencyType::RewardPoints, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The amount is read anew for each currency, so each case measures only its own gain.
        const int before = CurrencyController::GetAmount(c.type);
        ItemDropBehaviour* drop = Spawn(Money(c.amount, c.type));
        StepSeconds(kFallTime + 0.05);
        // The hero stands 0.2 away. Its body radius of 0.5 and the trigger's 0.3 add up to 0.8, so
        // the two overlap without anything having to move.
        Virelo::CharacterBehavior* hero = Character(drop->transform()->position() + glm::vec3(0, 0, 0.2f));
        Step(3);  // the trigger pass meets the character's body
        EXPECT_TRUE(drop->IsPicked());
        EXPECT_EQ(CurrencyController::GetAmount(c.type), before) << "nothing is paid during the flight";
        StepSeconds(0.25);
        EXPECT_EQ(CurrencyController::GetAmount(c.type), before + c.amount);
        EXPECT_FALSE(OnRoad(*drop));
        // The pickup is already switched off here, but its transform still holds the point where
        // the flight ended.
        EXPECT_NEAR(drop->transform()->position().y, 0.625f, 1e-3f);
        EXPECT_TRUE(hero->moneyPickupParticle->isPlaying());
        // The clips are long, so the first case's sound can still be playing in the second. That
        // is why only the last volume is read.
        EXPECT_EQ(Volumes().back(), 1.0f);
        // A hero left standing could touch the next case's coin, so it is removed and a step is
        // run before that coin is spawned.
        Engine::GameObject::Destroy(hero->gameObject());
        Step();
    }
}

TEST_F(DropTest, AHealPickupHealsTheSquadAndPlaysTheHealSoundQuietly) {
    ItemDropBehaviour* drop = Spawn(Heal(5));
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop->gameObject()->GetComponent<Virelo::HealDropBehaviour>(), nullptr)
        << "the custom provider";
    StepSeconds(kFallTime + 0.05);
    // Calling Pickup directly skips the touch, so the default hero can stand well away from the
    // pickup.
    drop->Pickup(*Character(), true);
    StepSeconds(0.25);
    // Comparing the whole list proves that the squad was healed exactly once, as well as by how
    // much.
    EXPECT_EQ(heals, std::vector<int>{5});
    EXPECT_EQ(Volumes(), std::vector<float>{0.35f});
}

// A negative amount never reaches the heal hook, yet the pickup is still used up and leaves the
// road.
TEST_F(DropTest, AHealOfNoAmountHealsNobody) {
    ItemDropBehaviour* drop = Spawn(Heal(-4));
    StepSeconds(kFallTime + 0.05);
    drop->Pickup(*Character(), true);
    StepSeconds(0.25);
    EXPECT_TRUE(heals.empty());
    EXPECT_FALSE(OnRoad(*drop));
}

TEST_F(DropTest, AnItemIsPaidOnceAndAPickupThatIsNotAnimatedPaysNothing) {
    ItemDropBehaviour* twice = Spawn(Money(4));
    ItemDropBehaviour* quiet = Spawn(Money(7));
    StepSeconds(kFallTime + 0.05);
    Virelo::CharacterBehavior* first = Character();
    Virelo::CharacterBehavior* second = Character(glm::vec3(2.0f, 0.0f, 5.0f));
    // The first call claims the item. The calls by the second character and without animation come
    // during the flight and must change nothing.
    twice->Pickup(*first, true);
    twice->Pickup(*second, true);
    twice->Pickup(*first, false);
    quiet->Pickup(*first, false);
    // Without animation there is no flight: the pickup is gone before any time has passed.
    EXPECT_FALSE(OnRoad(*quiet));
    StepSeconds(0.3);
    // The 4 is paid once, so not 8, and the 7 of the quiet pickup is missing from the total.
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 4);
    EXPECT_FALSE(second->moneyPickupParticle->isPlaying());
    EXPECT_EQ(Volumes().size(), 1u);
}

TEST_F(DropTest, APickupStillFallingStopsFallingAndFliesToTheCharacter) {
    ItemDropBehaviour* drop = Spawn(Money(1));
    // Half the fall time leaves the fall tween still running when the pickup is claimed.
    StepSeconds(kFallTime / 2);
    const glm::vec3 heroAt(1.0f, 0.0f, 6.0f);
    drop->Pickup(*Character(heroAt), true);
    // Nothing is paid at 0.19 seconds and all of it by 0.24, which pins the length of the flight
    // between the two.
    StepSeconds(0.19);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
    StepSeconds(0.05);
    const glm::vec3 at = drop->transform()->position();
    EXPECT_NEAR(HorizontalDistance(at, heroAt), 0.0f, 1e-3f) << "the fall no longer pulls it away";
    EXPECT_NEAR(at.y, 0.625f, 1e-3f);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 1);
    EXPECT_FALSE(TriggerOn(*drop));
}

// At the reset, lying and falling have both landed, flying is on its way to a character and late
// has only just begun its fall, so every stage is covered.
TEST_F(DropTest, ResettingTheSquadRemovesEveryPickupUnpaidEvenInFlight) {
    ItemDropBehaviour* lying = Spawn(Money(2));
    ItemDropBehaviour* flying = Spawn(Money(3));
    ItemDropBehaviour* falling = Spawn(Heal(5));
    StepSeconds(kFallTime + 0.05);
    flying->Pickup(*Character(), true);
    ItemDropBehaviour* late = Spawn(Money(1));
    squadCleared.Raise();
    // One second outlasts any fall or flight here, so a payment still pending would show up by
    // now.
    StepSeconds(1.0);
    for (ItemDropBehaviour* drop : {lying, flying, falling, late})
        EXPECT_FALSE(OnRoad(*drop));
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
    EXPECT_TRUE(heals.empty());
}

TEST_F(DropTest, ARespawnedPickupDoesNotInheritThePendingTriggerOfItsLastLife) {
    ItemDropBehaviour* first = Spawn(Money(1), 0.5f);
    StepSeconds(kFallTime + 0.1);  // landed, the collect delay running
    squadCleared.Raise();
    ItemDropBehaviour* again = Spawn(Money(1), 0.5f);
    // If the pool gave out another object, a leftover timer on the first could not show, and the
    // test would prove nothing.
    ASSERT_EQ(again, first) << "the pool hands out the same copy";
    // The first life landed at 0.5 seconds and its trigger was due at 1.0. The reset comes at 0.6,
    // so this wait ends at 1.05, while the second life is only 0.45 into its 0.5 second fall.
    StepSeconds(0.45);  // past the old delay, still falling
    EXPECT_FALSE(TriggerOn(*again));
    squadCleared.Raise();
    squadCleared.Raise();  // a despawned pickup no longer listens
    EXPECT_FALSE(OnRoad(*again));
}

TEST_F(DropTest, ARemovedCharacterCannotPickUp) {
    ItemDropBehaviour* drop = Spawn(Money(5));
    StepSeconds(kFallTime + 0.05);
    Virelo::CharacterBehavior* dead = Character();
    dead->Die();
    drop->Pickup(*dead, true);
    // The refusal leaves the pickup as it was, unclaimed and with its trigger open, so a living
    // character can still take it.
    EXPECT_FALSE(drop->IsPicked());
    EXPECT_TRUE(OnRoad(*drop));
    EXPECT_TRUE(TriggerOn(*drop));
}

TEST_F(DropTest, APickupBackInItsPoolCannotBePickedUpOrPaid) {
    ItemDropBehaviour* drop = Spawn(Money(5));
    StepSeconds(kFallTime + 0.05);
    squadCleared.Raise();
    // The pickup is inactive but the pointer still leads to the pooled object, so Pickup itself
    // has to refuse the call.
    drop->Pickup(*Character(), true);  // an obstacle's automatic pickup after the reset
    StepSeconds(0.3);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
    EXPECT_FALSE(OnRoad(*drop));
}

TEST_F(DropTest, ALandedPickupComesTowardTheSquadWithTheRoadUntilItLeavesIt) {
    Virelo::MovementModeData road;
    road.obstaclesMovementSpeed = {true, 4.0f};
    Virelo::MovementManager::SetCurrentMode(std::make_unique<Virelo::SidewaysMovementMode>(road, 5.4f));
    Virelo::GameController::SetIsGameActive(true);
    ItemDropBehaviour* drop = Spawn(Money(5));
    StepSeconds(kFallTime + 0.05);
    // The height and the ring are settled by now, so from here on only the road moves the pickup.
    const float landedZ = drop->transform()->position().z;
    StepSeconds(1.0);
    // One second at a road speed of 4 lowers z by 4. The slack covers time advancing in whole
    // steps.
    EXPECT_NEAR(drop->transform()->position().z, landedZ - 4.0f, 0.1f);

    squadCleared.Raise();
    EXPECT_TRUE(Virelo::MovementManager::Movers().empty()) << "back in its pool, off the road";
    ItemDropBehaviour* again = Spawn(Money(5));
    ASSERT_EQ(again, drop) << "the pooled copy";
    // Exactly one mover means that the reused copy joined the road again, and did so only once.
    EXPECT_EQ(Virelo::MovementManager::Movers().size(), 1u);
    // The flag is static, so it is switched back rather than left on for whatever runs next.
    Virelo::GameController::SetIsGameActive(false);
}

TEST_F(DropTest, APickupWhoseCharacterIsDestroyedInFlightStillPaysWithoutTheParticle) {
    ItemDropBehaviour* coin = Spawn(Money(6));
    ItemDropBehaviour* medkit = Spawn(Heal(3));
    StepSeconds(kFallTime + 0.05);
    Virelo::CharacterBehavior* hero = Character();
    coin->Pickup(*hero, true);
    medkit->Pickup(*hero, true);
    // Both pickups are in the air at this point, so their arrival must cope with a character that
    // no longer exists. Payment and healing go through the currency controller and the squad hook,
    // and neither needs the character.
    Engine::GameObject::Destroy(hero->gameObject());
    StepSeconds(0.3);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 6);
    EXPECT_EQ(heals, std::vector<int>{3});
    EXPECT_FALSE(OnRoad(*coin));
    EXPECT_FALSE(OnRoad(*medkit));
}

TEST_F(DropTest, ASpawnThatCannotBeServedLogsAndGivesNothing) {
    struct Case {
        Virelo::DropData data;
        DropFallingStyle style;
        std::string error;  // empty: none expected
    };
    // Each case fails for its own reason: no provider serves None, the fixture's settings hold
    // only the Default style, and the currency database has no entry for the value 7.
    const Case cases[] = {
        {{DropableItemType::None, CurrencyType::Money, 1},
         DropFallingStyle::Default,
         "Drop item of type None wasn't found."},
        {Money(1), DropFallingStyle::Bonus, "Drop falling style of type Bonus wasn't found."},
        {Money(1, static_cast<CurrencyType>(7)), DropFallingStyle::Default, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Clearing the log first keeps one case's message from satisfying the next.
        log().Clear();
        EXPECT_EQ(Drop::Spawn(c.data, glm::vec3(0.0f), glm::vec3(0.0f), c.style, -1.0f), nullptr);
        if (!c.error.empty()) EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error));
    }
    StepSeconds(1.0);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
}

TEST_F(DropTest, ProvidersAreSearchedInRegistrationOrder) {
    Virelo::DropableItemSettings settings = Settings();
    settings.customDropItems.push_back({DropableItemType::Money, kGem});
    settings.customDropItems.push_back({DropableItemType::Heal, kGem});  // shares a template, never reached
    Drop::Init(settings);
    // Three custom entries, the fixture's heal and the two added here, come to four with one more
    // provider for the money types. Had Init added to the old list, the count would be higher.
    ASSERT_EQ(Drop::Providers().size(), 4u) << "a second Init replaces the providers of the first";
    ItemDropBehaviour* drop = Spawn(Money(2, CurrencyType::RewardPoints));
    ASSERT_NE(drop, nullptr);
    // Reward points have a pickup of their own in the currency data, but the custom money entry
    // comes first and serves the request. The search from position 0 tests that the name begins
    // with the template's name.
    EXPECT_EQ(drop->gameObject()->name().rfind(kGem, 0), 0u) << drop->gameObject()->name();
    StepSeconds(kFallTime + 0.05);
    drop->Pickup(*Character(), true);
    StepSeconds(0.25);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 2)
        << "it pays the currency it names";
}

// A pool's name carries the drop type as well as the template, so one template can back two pools
// without the names clashing.
TEST_F(DropTest, TwoDropTypesMayShareATemplate) {
    Virelo::DropableItemSettings settings = Settings();
    settings.customDropItems = {{DropableItemType::Heal, kGem}, {DropableItemType::Money, kGem}};
    Drop::Init(settings);
    EXPECT_NE(Spawn(Heal(1)), nullptr);
    EXPECT_NE(Spawn(Money(1)), nullptr);
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "[Pool]"));
}

TEST_F(DropTest, UnloadReleasesTheCustomPoolsAndEndsEveryPickup) {
    ItemDropBehaviour* medkit = Spawn(Heal(2));
    ASSERT_NE(medkit, nullptr);
    Drop::Unload();
    EXPECT_TRUE(Drop::Providers().empty());
    // The custom pool is named after its template and type, here "Test Medkit Heal Drop".
    EXPECT_FALSE(Virelo::PoolManager::HasPool(std::string(kMedkit) + " Heal Drop"));
    StepSeconds(1.0);  // the destroyed pickup's tweens and subscription are gone with it
    squadCleared.Raise();
    // With no providers left, a request gives null just as an unknown type does.
    EXPECT_EQ(Drop::Spawn(Heal(2), glm::vec3(0.0f), glm::vec3(0.0f), DropFallingStyle::Default, -1.0f),
              nullptr);
}

}  // namespace
}  // namespace GameplayTest
