// Characters: the stat folds and their bounds, the fire routine's timing, contacts with obstacles,
// enemies and the finish, deaths of both kinds, a gunless character, and the revive window.
#include "gameplay/characters/character_behavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/log/debug.h"
#include "gameplay/characters/character_test.h"
#include "gameplay/modifiers/stat_bounds.h"
#include "gameplay/modifiers/stat_modifier.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace GameplayTest {
namespace {

using Virelo::OperationType;
using Virelo::StatModifier;

// The floor handed to every Refresh call here; folds that end in zero or NaN come out as this
// value.
constexpr float kMin = 0.1f;
constexpr float kMaxFloat = std::numeric_limits<float>::max();

using CharacterBehaviour = CharacterTest;

// One modifier list with its expected results: damage also stands for the fire rate, since both
// fold alike, while range has its own start.
struct FoldCase {
    const char* what;
    std::vector<StatModifier> modifiers;
    float multiplier;  // damage and fire rate; the range starts from it instead
    float damage;
    float range;
};

// Damage and fire rate fold from 0 and are then scaled by the gun: (0 + 1) x 2 x 1.5 = 3. Range
// folds from the gun's multiplier itself: (1.5 + 1) x 2 = 5. That is why an empty list gives
// damage the floor but leaves range at 1.5. Dividing by 0 gives infinity from 1 / 0, which is
// capped, and NaN from 0 / 0, which has to end at the floor.
TEST_F(CharacterBehaviour, FoldsDamageAndFireRateAsFactorsAndRangeFromItsStartWithinBounds) {
    const std::vector<FoldCase> cases = {
        {"plus then multiply", {StatModifier::Plus(1), StatModifier::Multiply(2)}, 1.5f, 3.0f, 5.0f},
        {"empty list gives the minimum", {}, 1.5f, kMin, 1.5f},
        {"multiply by 0", {StatModifier::Plus(4), StatModifier::Multiply(0)}, 1.0f, kMin, kMin},
        {"plus 4", {StatModifier::Plus(4)}, 1.0f, 4.0f, 5.0f},
        {"NaN reads as the minimum",
         {StatModifier::Multiply(0), StatModifier(OperationType::Divide, 0)},
         1.0f,
         kMin,
         kMin},
        {"infinity is capped",
         {StatModifier::Plus(1), StatModifier(OperationType::Divide, 0)},
         1.0f,
         kMaxFloat,
         Virelo::StatBounds::kMaxRange},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the custom entry before making its character, because the gun is
        // looked up while the character is being set up.
        AddGun(Gun("custom", c.multiplier, c.multiplier, c.multiplier));
        auto* character = MakeCharacter(Locked("custom"));
        character->RefreshDamage(c.modifiers, kMin);
        character->RefreshFireRate(c.modifiers, kMin);
        character->RefreshRange(c.modifiers, kMin);
        EXPECT_FLOAT_EQ(character->Damage(), c.damage);
        EXPECT_FLOAT_EQ(character->FireRate(), c.damage);
        EXPECT_FLOAT_EQ(character->Gun()->Range(), c.range);
        EXPECT_TRUE(std::isfinite(character->Gun()->Range()));
    }
}

TEST_F(CharacterBehaviour, EquippingTakesTheLockedGunOrTheSquadGunAndAsksTheSquadToRefold) {
    AddGun(Gun("minigun", 3.0f));
    int refolds = 0;
    // The hook only counts and folds nothing, so the 3.0 fire rate read below comes from the gun's
    // multiplier alone.
    Virelo::SquadHooks::RefreshCharacterStats() = [&](Virelo::CharacterBehavior&) { ++refolds; };
    auto* locked = MakeCharacter(Locked("minigun"));
    EXPECT_EQ(locked->Gun()->Data().id, "minigun");
    EXPECT_EQ(locked->Gun()->transform()->parent(), locked->gunHolder.Get());
    EXPECT_EQ(refolds, 0);  // no squad yet when created

    locked->EquipSquadGun();  // a locked character keeps its own gun
    EXPECT_EQ(locked->Gun()->Data().id, "minigun");
    EXPECT_FLOAT_EQ(locked->FireRate(), 3.0f);
    EXPECT_EQ(refolds, 1);

    auto* free = MakeCharacter();
    EXPECT_EQ(free->Gun()->Data().id, "rifle");
}

TEST_F(CharacterBehaviour, AGunlessCharacterLogsFoldsWithMultipliersOfOneAndNeverShoots) {
    // The rifle stays in the table with multipliers of 4, so a character that fell back to it
    // would show damage 8 and fire rate 20 instead of 2 and 5.
    AddGun(Gun("rifle", 4.0f, 4.0f));
    squadGun_ = "";
    auto* unknownLock = MakeCharacter(Locked("no such gun"));
    auto* noSquadGun = MakeCharacter();
    for (auto* character : {unknownLock, noSquadGun}) {
        EXPECT_EQ(character->Gun(), nullptr);
        character->RefreshDamage(std::vector{StatModifier::Plus(2)}, kMin);
        character->RefreshFireRate(std::vector{StatModifier::Plus(5)}, kMin);
        character->RefreshRange(std::vector{StatModifier::Plus(5)}, kMin);
        EXPECT_FLOAT_EQ(character->Damage(), 2.0f);
        EXPECT_FLOAT_EQ(character->FireRate(), 5.0f);
        character->StartFiring();
    }
    StepSeconds(1.0);
    EXPECT_TRUE(LaunchLog::times.empty());
    EXPECT_TRUE(log().Contains(
        "[HumanoidCharacterBehavior] No gun 'no such gun' for character '' - it will not shoot"));
    EXPECT_TRUE(log().Contains("[HumanoidCharacterBehavior] No gun '' for character '' - it will not shoot"));
}

TEST_F(CharacterBehaviour, FiresOneFrameAfterStartingThenEveryOneOverFireRateWhetherOrNotTheGameIsActive) {
    auto* character = MakeCharacter();
    // Two shots a second: the first falls one frame after the start, the others 0.5 and 1.0
    // seconds after it, so the third just fits into the 1.05 seconds stepped below.
    character->RefreshFireRate(std::vector{StatModifier::Plus(2)}, kMin);
    const float start = Engine::Time::CurrentTime();
    character->StartFiring();
    EXPECT_TRUE(LaunchLog::times.empty());
    StepSeconds(1.05);
    ASSERT_EQ(LaunchLog::times.size(), 3u);
    const float frame = static_cast<float>(tw().frameStep());
    EXPECT_NEAR(LaunchLog::times[0] - start, frame, 1e-4);
    EXPECT_NEAR(LaunchLog::times[1] - LaunchLog::times[0], 0.5f, 1e-4);
    EXPECT_NEAR(LaunchLog::times[2] - LaunchLog::times[1], 0.5f, 1e-4);

    // Paused by the game: the waits go on, no shot.
    Virelo::GameController::SetIsGameActive(false);
    // The shots due near 1.5 and 2.0 seconds are skipped, not saved up. The rhythm is kept, so the
    // half second after resuming holds just the one due near 2.5.
    StepSeconds(1.0);
    EXPECT_EQ(LaunchLog::times.size(), 3u);
    Virelo::GameController::SetIsGameActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(LaunchLog::times.size(), 4u);

    character->StopFiring();
    StepSeconds(1.0);
    EXPECT_EQ(LaunchLog::times.size(), 4u);
}

TEST_F(CharacterBehaviour, AFireRateChangedWhileFiringRestartsTheRoutine) {
    auto* character = MakeCharacter();
    character->RefreshFireRate(std::vector{StatModifier::Plus(2)}, kMin);
    character->StartFiring();
    StepSeconds(0.2);
    ASSERT_EQ(LaunchLog::times.size(), 1u);
    const float changed = Engine::Time::CurrentTime();
    // The new rate does not wait out the old 0.5 second gap: a shot follows one frame later, then
    // two more 0.25 seconds apart, making four in all.
    character->RefreshFireRate(std::vector{StatModifier::Plus(4)}, kMin);
    StepSeconds(0.55);
    ASSERT_EQ(LaunchLog::times.size(), 4u);
    const float frame = static_cast<float>(tw().frameStep());
    EXPECT_NEAR(LaunchLog::times[1] - changed, frame, 1e-4);
    EXPECT_NEAR(LaunchLog::times[2] - LaunchLog::times[1], 0.25f, 1e-4);
    EXPECT_NEAR(LaunchLog::times[3] - LaunchLog::times[2], 0.25f, 1e-4);

    // The same rate again changes nothing: no extra shot.
    character->RefreshFireRate(std::vector{StatModifier::Plus(4)}, kMin);
    // A restart would fire on this very frame, while the next regular shot is still about 0.2
    // seconds away.
    Step();
    EXPECT_EQ(LaunchLog::times.size(), 4u);
}

TEST_F(CharacterBehaviour, RammingAnObstacleWeakerThanTheCharacterDestroysItAndAStrongerOneKillsIt) {
    auto* character = MakeCharacter();
    auto* weak = MakeRoadObject<FakeObstacle>(9);
    // The obstacle's 4 comes off the character's 10, leaving 6, and Ram finishes the obstacle.
    weak->health = 4.0f;
    character->OnTriggerEnter(ColliderOf(weak));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 6.0f);
    EXPECT_EQ(weak->rammedBy, character);

    auto* strong = MakeRoadObject<FakeObstacle>(9);
    strong->health = 12.0f;
    // A new character is needed because the first is down to 6. Its full 10 leaves the obstacle 12
    // - 10 = 2, and since the obstacle survives, it takes plain damage and Ram is not called.
    auto* fresh = MakeCharacter();
    fresh->OnTriggerEnter(ColliderOf(strong));
    EXPECT_FLOAT_EQ(strong->health, 2.0f);
    EXPECT_EQ(strong->rammedBy, nullptr);
    EXPECT_TRUE(fresh->IsRemoved());
    EXPECT_EQ(removed_, std::vector<Virelo::CharacterBehavior*>{fresh});

    // The same obstacle on another layer is not met.
    auto* elsewhere = MakeRoadObject<FakeObstacle>(0);
    elsewhere->health = 4.0f;
    character->OnTriggerEnter(ColliderOf(elsewhere));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 6.0f);
    EXPECT_FLOAT_EQ(elsewhere->health, 4.0f);
}

TEST_F(CharacterBehaviour, TouchingAnEnemyDealsTheCharactersHealthThenTakesTheEnemys) {
    auto* character = MakeCharacter();
    auto* enemy = MakeRoadObject<FakeEnemy>(9);
    // The fake enemy lowers its own health inside TakeHit, to 3 - 10 = -7. The character still
    // loses 3, so the enemy's health has to be read before the hit is dealt.
    enemy->health = 3.0f;
    character->OnTriggerEnter(ColliderOf(enemy));
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 10.0f);
    EXPECT_FLOAT_EQ(enemy->hits[0].multiplier, 1.0f);
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 7.0f);
}

TEST_F(CharacterBehaviour, OnlyTheKeptFirstFinishMovesTheLevelToStageTwo) {
    std::vector<int> stages;
    Virelo::SquadHooks::SetStage() = [&](int stage) { stages.push_back(stage); };
    auto* earlier = MakeRoadObject<FakeFinish>(13);
    auto* kept = MakeRoadObject<FakeFinish>(13);
    Virelo::ProgressQueries::Installed().keptFinish = [kept]() -> const Engine::GameObject* {
        return kept->gameObject();
    };
    auto* character = MakeCharacter();
    // This finish is on another layer and the next is not the kept one; neither may report a
    // stage.
    character->OnTriggerEnter(ColliderOf(MakeRoadObject<FakeFinish>(0)));
    character->OnTriggerEnter(ColliderOf(earlier));
    EXPECT_TRUE(stages.empty());
    character->OnTriggerEnter(ColliderOf(kept));
    EXPECT_EQ(stages, std::vector<int>{2});
}

TEST_F(CharacterBehaviour, AHumanoidsBodyStaysThreeSecondsOutOfPlayWhileAGunCharacterVanishesAtOnce) {
    auto* humanoid = MakeCharacter();
    auto* gunCharacter = MakeCharacter<Virelo::GunCharacterBehavior>({}, 10.0f, "GunCharacter");
    humanoid->StartFiring();
    gunCharacter->StartFiring();
    auto* animator = humanoid->gameObject()->GetComponent<Engine::Animator>();
    // Ref turns false once its object is destroyed, so it can be asked about a body whose raw
    // pointer would be dangling by then.
    const Engine::Ref<Engine::GameObject> humanoidObject(humanoid->gameObject());
    const Engine::Ref<Engine::GameObject> gunObject(gunCharacter->gameObject());

    humanoid->TakeDamage(20.0f, glm::vec3(0.0f));
    gunCharacter->TakeDamage(20.0f, glm::vec3(0.0f));
    humanoid->Die();  // a second death does nothing
    // One entry each shows that the extra Die call did not report the humanoid twice.
    EXPECT_EQ(removed_, (std::vector<Virelo::CharacterBehavior*>{humanoid, gunCharacter}));
    // The collider stays on while the body lies there, so contacts can still arrive and the
    // removed character itself has to ignore them, as checked below.
    EXPECT_TRUE(humanoid->characterCollider->enabled());
    EXPECT_FALSE(humanoid->IsFiring());
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    Step();
    EXPECT_FALSE(gunObject);
    ASSERT_TRUE(humanoidObject);

    // The body on the road meets an obstacle and an enemy: nothing happens to either side.
    auto* obstacle = MakeRoadObject<FakeObstacle>(9);
    obstacle->health = 1.0f;
    auto* enemy = MakeRoadObject<FakeEnemy>(9);
    enemy->health = 1.0f;
    humanoid->OnTriggerEnter(ColliderOf(obstacle));
    humanoid->OnTriggerEnter(ColliderOf(enemy));
    EXPECT_FLOAT_EQ(obstacle->health, 1.0f);
    EXPECT_EQ(obstacle->rammedBy, nullptr);
    EXPECT_TRUE(enemy->hits.empty());

    // Just short of three seconds since death, counting the step above; the next 0.3 seconds carry
    // it past.
    StepSeconds(2.8);
    EXPECT_TRUE(humanoidObject);
    StepSeconds(0.3);
    EXPECT_FALSE(humanoidObject);
}

TEST_F(CharacterBehaviour, TakesNoDamageWhileTheReviveWindowLasts) {
    auto* character = MakeCharacter();
    Virelo::LevelProgressGuard::StartReviveWindow(1.0f);
    character->TakeDamage(4.0f, glm::vec3(0.0f));
    auto* obstacle = MakeRoadObject<FakeObstacle>(9);
    // With 30 health against 10, this contact would kill the character outside the window.
    obstacle->health = 30.0f;
    character->OnTriggerEnter(ColliderOf(obstacle));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 10.0f);
    EXPECT_FALSE(character->IsRemoved());
    StepSeconds(1.1);
    character->TakeDamage(4.0f, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 6.0f);
}

TEST_F(CharacterBehaviour, AHitFlashesOnlyTheCharacterThatWasHit) {
    auto* hit = MakeCharacter();
    auto* other = MakeCharacter();
    hit->TakeDamage(1.0f, glm::vec3(0.0f));
    StepSeconds(0.05);
    // Both bodies were given the same material, so the flash must live on a material of the hit
    // renderer's own; the original and the other body have to stay dark.
    auto* hitRenderer = hit->gameObject()->GetComponent<Engine::Renderer>();
    auto* otherRenderer = other->gameObject()->GetComponent<Engine::Renderer>();
    EXPECT_GT(hitRenderer->sharedMaterial()->GetColor("_EmissionColor").r, 0.0f);
    EXPECT_EQ(otherRenderer->sharedMaterial()->GetColor("_EmissionColor").r, 0.0f);
    EXPECT_EQ(material_->GetColor("_EmissionColor").r, 0.0f);
    StepSeconds(0.2);
    EXPECT_EQ(hitRenderer->sharedMaterial()->GetColor("_EmissionColor"), Engine::Color::Clear);
}

TEST_F(CharacterBehaviour, HealthModifiersDamageOrHealWithinTheMaximumAndKillAtZero) {
    auto* character = MakeCharacter();
    character->TakeDamage(3.0f, glm::vec3(0.0f));
    // The 7 left are halved to 3.5, then 3.5 x 4 = 14 is cut to the maximum of 10, and 10 - 10 = 0
    // kills.
    character->ApplyHealthModifier(StatModifier(OperationType::Divide, 2));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 3.5f);
    character->ApplyHealthModifier(StatModifier::Multiply(4));
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 10.0f);
    character->ApplyHealthModifier(StatModifier(OperationType::Minus, 10));
    EXPECT_TRUE(character->IsRemoved());
}

TEST_F(CharacterBehaviour, WalksToANewSlotOverHalfASecondWhileFollowingTheSquad) {
    auto* character = MakeCharacter();
    const glm::vec3 offset(0.5f, 0.0f, 0.0f);
    // Follow places the character at its slot plus this offset, so x is 1 + 0.5 = 1.5 before the
    // move.
    character->Follow(offset);
    EXPECT_EQ(character->transform()->position(), glm::vec3(1.5f, 0.0f, 2.0f));

    Engine::Transform* next = Engine::GameObject::Create("Next slot")->transform();
    next->SetPosition(glm::vec3(-1.0f, 0.0f, 2.0f));
    character->MoveToSlot(next);
    StepSeconds(0.25);
    // Follow is called again before each read of the position. Half way from slot x 1 to -1 is 0,
    // plus the 0.5 offset; once the walk ends, x is -1 + 0.5 = -0.5.
    character->Follow(offset);
    EXPECT_NEAR(character->transform()->position().x, 0.5f, 0.05f);  // half way on a SineInOut blend
    StepSeconds(0.3);
    character->Follow(offset);
    EXPECT_NEAR(character->transform()->position().x, -0.5f, 1e-5);
}

TEST_F(CharacterBehaviour, TakingTheSquadGunOrBeingDisposedOfPutsTheHeldGunAway) {
    AddGun(Gun("minigun"));
    auto* character = MakeCharacter();
    Virelo::GunBehavior* rifle = character->Gun();
    squadGun_ = "minigun";
    character->EquipSquadGun();
    EXPECT_EQ(character->Gun()->Data().id, "minigun");
    // The replaced gun is detached and switched off but not destroyed, so the old pointer can
    // still be read.
    EXPECT_EQ(rifle->transform()->parent(), nullptr);
    EXPECT_FALSE(rifle->gameObject()->activeSelf());

    Virelo::GunBehavior* minigun = character->Gun();
    // The held gun must leave the holder before the character's objects go, or it would be
    // destroyed along with them.
    character->Dispose();
    Step();
    EXPECT_EQ(minigun->transform()->parent(), nullptr);
    EXPECT_FALSE(minigun->gameObject()->activeSelf());
}

TEST_F(CharacterBehaviour, MeetsObstaclesThroughTheTriggerPass) {
    auto* character = MakeCharacter();
    auto* obstacle = MakeRoadObject<FakeObstacle>(9);
    obstacle->health = 4.0f;
    // The other contact tests call OnTriggerEnter by hand. Here the two trigger colliders share a
    // position, and the physics pass has to find the overlap and deliver the call.
    obstacle->transform()->SetPosition(slot_->position());
    Step(2);
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 6.0f);
    EXPECT_EQ(obstacle->rammedBy, character);
}

}  // namespace
}  // namespace GameplayTest
