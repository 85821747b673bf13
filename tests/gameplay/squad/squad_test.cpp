// The squad over real characters, guns from the level object pools and the game flow's pages.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_test.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/health_changes.h"
#include "gameplay/drops/drop_hooks.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"
#include "gameplay/squad/squad_changes.h"
#include "gameplay/squad/target_detector.h"

namespace {

using Virelo::CharacterBehavior;
using Virelo::CharacterType;
using Virelo::PlayerBehavior;
using Virelo::StatModifier;
using Virelo::TargetDetector;

// The number of slots the squad starts with; a resize stops here, while adding a character
// directly can go beyond it.
constexpr int kSlots = 3;

// Builds a squad object with a detector child and slot children, fed by pools holding two
// characters and two guns. Tests drive squad_ and detector_ directly and read page changes from
// journal_, into which the fake pages write their entries.
class Squad : public GameplayTest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Virelo::GamePages::Install(std::make_shared<GameplayTest::FakePages>(journal_));
        // Stage 1 is the one where losing everybody means game over; the test for the bonus stage
        // switches to 2 itself.
        Virelo::LevelController::SetStage(1);
        auto database = std::make_shared<Virelo::LevelsDatabase>();
        // The soldier can carry any gun, while the drone is locked to the smg. Their types differ,
        // so the type passed to CreateDefaultCharacter() decides which one is made.
        database->charactersData = {Character("soldier", CharacterType::Humanoid, "Humanoid", false),
                                    Character("drone", CharacterType::Generic, "GunCharacter", true)};
        // The rifle is the default gun that a new squad carries. The smg multiplies damage by 3,
        // which the damage checks further down rely on.
        database->gunsData = {Pooled(Gun("rifle"), true), Pooled(Gun("smg", 2.0f, 3.0f))};
        skins_.Init(database);

        Engine::GameObject* object = Engine::GameObject::Create("Squad");
        Engine::GameObject* detectorObject = Engine::GameObject::Create("Detector", object);
        detectorObject->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        detector_ = detectorObject->AddComponent<TargetDetector>();
        squad_ = object->AddComponent<PlayerBehavior>();
        // The detector, the pools and the slots are all in place before Init() runs.
        squad_->targetDetector = detector_;
        squad_->levelObjects = &skins_;
        for (int i = 0; i < kSlots; ++i) {
            Engine::GameObject* slot = Engine::GameObject::Create("Slot", object);
            // The slots lie at (-1, 0, 0), (0, 0, -1) and (1, 0, -2). No two share an x or a z, so
            // a position tells which slot a character stands in.
            slot->transform()->SetLocalPosition({static_cast<float>(i) - 1.0f, 0.0f, -static_cast<float>(i)});
            squad_->characterPositions.emplace_back(slot, slot->transform());
        }
        // Connects this squad to the drop hooks, through which the heal and squad-cleared tests
        // reach it.
        squad_->InstallDropHooks();
        squad_->Init();
    }
    void TearDown() override {
        skins_.ReleaseAll();
        CharacterTest::TearDown();
    }

    static Virelo::CharacterData Character(std::string id, CharacterType type, std::string prefab,
                                           bool locked) {
        // The locked data is the starting point and the fields are filled in on top, so the gun
        // lock survives.
        Virelo::CharacterData data = locked ? Locked("smg") : Virelo::CharacterData{};
        data.id = std::move(id);
        data.prefab = std::move(prefab);
        data.characterType = type;
        data.isDefault = true;
        return data;
    }
    static Virelo::GunData Pooled(Virelo::GunData data, bool isDefault = false) {
        // Both guns share one prefab, so tests tell them apart by the id in their data.
        data.prefab = "Rifle";
        data.isDefault = isDefault;
        return data;
    }
    // Indices follow the current list and shift when someone dies, so keep the pointer to follow
    // one character. An index past the end throws instead of reading stray memory.
    CharacterBehavior* At(size_t i) const { return squad_->Characters().at(i).Get(); }
    std::vector<CharacterBehavior*> Members() const {
        std::vector<CharacterBehavior*> members;
        for (const auto& ref : squad_->Characters())
            members.push_back(ref.Get());
        return members;
    }
    // StartSquad() already brings the first character, so the loop adds count - 1 more; a count
    // below 1 still gives one.
    void Fill(int count, CharacterType type = CharacterType::Humanoid) {
        squad_->StartSquad(type);
        for (int i = 1; i < count; ++i)
            squad_->AddCharacter(squad_->CreateDefaultCharacter(type));
    }
    // A road object carrying a targetable, with the collider the detector meets.
    GameplayTest::FakeObstacle* Target() { return MakeRoadObject<GameplayTest::FakeObstacle>(9, "Target"); }
    static glm::vec3 SlotPosition(const PlayerBehavior& squad, size_t i) {
        return squad.characterPositions.at(i)->position();
    }
    // The entry has to match exactly, for example "open UIGameOver".
    bool Opened(const std::string& entry) const {
        return std::find(journal_.begin(), journal_.end(), entry) != journal_.end();
    }

    GameplayTest::Journal journal_;
    Virelo::SkinsManager skins_;
    PlayerBehavior* squad_ = nullptr;
    TargetDetector* detector_ = nullptr;
};

TEST_F(Squad, StartsWithTheSeededListsAndTheDefaultCharacterCarryingTheSquadGun) {
    squad_->StartSquad(CharacterType::Humanoid);

    ASSERT_EQ(squad_->Characters().size(), 1u);
    CharacterBehavior* lead = squad_->LeadCharacter();
    EXPECT_EQ(lead->Data().id, "soldier");
    ASSERT_NE(lead->Gun(), nullptr);
    EXPECT_EQ(lead->Gun()->Data().id, "rifle");
    EXPECT_EQ(lead->transform()->position(), SlotPosition(*squad_, 0));
    // No upgrades database: each upgrade reads as 1.
    ASSERT_EQ(squad_->DamageModifiers().size(), 1u);
    EXPECT_EQ(squad_->DamageModifiers()[0].Value(), 1.0f);
    // The range is seeded from the player stats, unlike damage and fire rate, which start from
    // their upgrades.
    EXPECT_EQ(squad_->RangeModifiers()[0].Value(), squad_->playerStats.bullerRange);
    EXPECT_EQ(squad_->FireRateModifiers()[0].Value(), 1.0f);
    // Starting a squad switches the detector on, and resetting it switches the detector off again.
    EXPECT_TRUE(detector_->gameObject()->activeSelf());
}

TEST_F(Squad, GatesFoldOnTopOfTheUpgradeInOrderForEveryoneAndForLaterCharacters) {
    Fill(1);
    // Equal gates are both kept: 1 from the upgrade, then + 2 + 2, gives 5.
    squad_->AddDamageModifier(StatModifier::Plus(2.0f));
    squad_->AddDamageModifier(StatModifier::Plus(2.0f));
    EXPECT_FLOAT_EQ(At(0)->Damage(), 5.0f);
    squad_->AddFireRateModifier(StatModifier::Multiply(3.0f));
    EXPECT_FLOAT_EQ(At(0)->FireRate(), 3.0f);

    // The newcomer arrives after the gates and must still fold the same lists, so the modifiers
    // belong to the squad and not to the characters present at the time.
    squad_->AddCharacter(squad_->CreateDefaultCharacter(CharacterType::Humanoid));
    EXPECT_FLOAT_EQ(At(1)->Damage(), 5.0f);
    EXPECT_FLOAT_EQ(At(1)->FireRate(), 3.0f);
}

TEST_F(Squad, AFullSquadGrowsASlotHalfAUnitBehindTheLast) {
    Fill(kSlots);
    // The third slot is at (1, 0, -2), so the grown one must be at (1, 0, -2.5). The position is
    // read before the add, because afterwards back() is the new slot.
    const glm::vec3 third = squad_->characterPositions.back()->localPosition();
    squad_->AddCharacter(squad_->CreateDefaultCharacter(CharacterType::Humanoid));

    ASSERT_EQ(squad_->characterPositions.size(), 4u);
    EXPECT_EQ(squad_->characterPositions[3]->localPosition(), third - glm::vec3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(At(3)->transform()->position(), SlotPosition(*squad_, 3));
}

TEST_F(Squad, TheLastCharacterWalksIntoAGapAndLosingTheLastMovesNobody) {
    Fill(kSlots);
    CharacterBehavior* first = At(0);
    CharacterBehavior* middle = At(1);
    CharacterBehavior* third = At(2);

    // Dying takes the character out of the list at once, which moves the third one from index 2 to
    // index 1.
    middle->Die();
    EXPECT_EQ(Members(), (std::vector<CharacterBehavior*>{first, third}));
    // The move to the new slot takes time, so the clock runs for 0.6 seconds and the squad is
    // placed again before the position is read.
    StepSeconds(0.6);
    squad_->PlaceSquad(glm::vec3(0.0f));
    EXPECT_NEAR(third->transform()->position().x, SlotPosition(*squad_, 1).x, 1e-5);

    const glm::vec3 firstAt = first->transform()->position();
    third->Die();
    // The same wait as for the walk above, so a wrongly started move would have had time to show.
    StepSeconds(0.6);
    squad_->PlaceSquad(glm::vec3(0.0f));
    EXPECT_EQ(Members(), (std::vector<CharacterBehavior*>{first}));
    EXPECT_EQ(first->transform()->position(), firstAt);

    squad_->RemoveCharacter(*third);  // a second removal finds nothing
    EXPECT_EQ(Members(), (std::vector<CharacterBehavior*>{first}));
}

TEST_F(Squad, LosingTheLastCharacterFailsTheFirstStageAndCompletesTheBonusStage) {
    struct Case {
        int stage;
        bool gameOver;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stage);
        journal_.clear();
        // The squad, journal and active flag outlive a pass of the loop, so each row sets them
        // afresh. Otherwise the end of the first run would colour the second.
        squad_->ResetSquad();
        Virelo::GameController::SetIsGameActive(true);
        Virelo::LevelController::SetStage(c.stage);
        Fill(2);
        // After this death the survivor moves up to index 0, so the same expression below kills
        // the other character. The run may end only with that second death.
        At(0)->Die();
        EXPECT_TRUE(Virelo::GameController::IsGameActive());
        At(0)->Die();
        EXPECT_TRUE(squad_->Characters().empty());
        EXPECT_EQ(Opened("open UIGameOver"), c.gameOver);
    }
}

TEST_F(Squad, AHealthModifierThatKillsEveryoneEndsTheRunOnce) {
    Fill(kSlots);
    // All three die within one call, each leaving the list while the modifier is being applied.
    // The game-over page must open once for the squad, not once per death.
    squad_->ApplyHealthModifier(StatModifier(Virelo::OperationType::Minus, 1000.0f));
    EXPECT_TRUE(squad_->Characters().empty());
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "open UIGameOver"), 1);
    StepSeconds(0.2);  // the centre recomputed from the adds finds nobody
    // An average over nobody would divide zero by zero, so a finite offset shows that the empty
    // squad is handled.
    EXPECT_TRUE(std::isfinite(squad_->CentreOffset()));
}

TEST_F(Squad, ResizingRoundsHalfToEvenAndStaysBetweenOneAndTheSlots) {
    using Virelo::OperationType;
    // Worked from 2: + 0.5 is 2.5 and rounds to the even 2; + 1.5 is 3.5, rounds to 4 and is held
    // at 3 slots; x 10 is also held at 3; - 2 is 0 and is raised to 1; dividing by 0 gives 1; -
    // 0.5 is 1.5 and rounds to 2.
    struct Case {
        OperationType operation;
        float value;
        size_t count;
    };
    // From 2 characters, with 3 slots.
    for (const Case& c : {Case{OperationType::Plus, 0.5f, 2}, Case{OperationType::Plus, 1.5f, 3},
                          Case{OperationType::Multiply, 10.0f, 3}, Case{OperationType::Minus, 2.0f, 1},
                          Case{OperationType::Divide, 0.0f, 1}, Case{OperationType::Minus, 0.5f, 2}}) {
        SCOPED_TRACE(c.value);
        squad_->ResetSquad();
        Fill(2);
        squad_->ResizeSquad(c.operation, c.value);
        EXPECT_EQ(squad_->Characters().size(), c.count);
    }
    // The journal is not cleared between rows, so this one check covers all of them.
    EXPECT_TRUE(journal_.empty()) << "a resize never ends the run";
}

TEST_F(Squad, ChangingTheGunSkipsUnknownIdsAndGunLockedCharacters) {
    Fill(1);
    squad_->AddCharacter(squad_->CreateDefaultCharacter(CharacterType::Generic));
    // The unknown ids come with a valid source, so it must be the id that is refused.
    const Engine::GameObject* source = Engine::GameObject::Create("Gate");

    for (const std::string& bad : {std::string("laser"), std::string()}) {
        squad_->ChangeGun(bad, source);
        EXPECT_TRUE(log().Contains("[PlayerBehavior] Unknown gun '" + bad + "' - not changed"));
    }
    // The reverse case: the id is known but the source is null, and the squad keeps its gun.
    squad_->ChangeGun("smg", nullptr);
    EXPECT_EQ(squad_->GunId(), "rifle");
    EXPECT_EQ(At(0)->Gun()->Data().id, "rifle");

    squad_->ChangeGun("smg", source);
    EXPECT_EQ(squad_->GunId(), "smg");
    EXPECT_EQ(At(0)->Gun()->Data().id, "smg");
    EXPECT_FLOAT_EQ(At(0)->Damage(), 3.0f);     // refolded with the new gun's multiplier
    EXPECT_EQ(At(1)->Gun()->Data().id, "smg");  // locked to it from the start
}

TEST_F(Squad, PlacesTheSquadOnTheCentreLineOrWhollyWhenMovingSideways) {
    Fill(1);
    const glm::vec3 slotLocal = squad_->characterPositions[0]->localPosition();
    const glm::vec3 p(1.5f, 0.5f, 20.0f);

    // By default the root stays at x = 0 and the characters carry the sideways part. The first
    // slot at (-1, 0, 0) gives (0, 0.5, 20) + (-1, 0, 0) + (1.5, 0.5, 0) = (0.5, 1, 20), with the
    // height counted in both root and character.
    squad_->PlaceSquad(p);
    EXPECT_EQ(squad_->transform()->position(), glm::vec3(0.0f, 0.5f, 20.0f));
    EXPECT_EQ(At(0)->transform()->position(),
              glm::vec3(0.0f, 0.5f, 20.0f) + slotLocal + glm::vec3(1.5f, 0.5f, 0.0f));
    EXPECT_EQ(squad_->SquadX(), 1.5f);

    // Now the root takes the whole point, x included, and the character adds only the height. It
    // still ends at (0.5, 1, 20), so switching modes does not make it jump.
    squad_->SetMovingSideways(true);
    squad_->PlaceSquad(p);
    EXPECT_EQ(squad_->transform()->position(), p);
    EXPECT_EQ(At(0)->transform()->position(), p + slotLocal + glm::vec3(0.0f, 0.5f, 0.0f));

    StepSeconds(0.2);
    // The offset is measured from the squad's x: 0.5 - 1.5 = -1. It is recomputed with a delay,
    // hence the step before it.
    EXPECT_NEAR(squad_->CentreOffset(), At(0)->transform()->position().x - 1.5f, 1e-5);
}

TEST_F(Squad, FiresFromTheFirstTargetUntilTheLastLeavesOrIsDestroyed) {
    Fill(2);
    auto* a = Target();
    // A real obstacle is needed here because it leaves through the destroyed event, whereas the
    // first target leaves through a trigger exit.
    auto* b = MakeRoadObject<Virelo::ObstacleBehavior>(9, "Obstacle");
    auto* plain = MakeRoadObject<GameplayTest::FakeFinish>(13, "Finish");

    // The finish carries nothing to shoot at, so its collider must not start the firing.
    detector_->OnTriggerEnter(ColliderOf(plain));
    EXPECT_FALSE(squad_->IsFiring());
    detector_->OnTriggerEnter(ColliderOf(a));
    // The second entry of the same target must not count twice. If it did, its single exit below
    // would leave one behind and the squad would go on firing.
    detector_->OnTriggerEnter(ColliderOf(a));
    detector_->OnTriggerEnter(ColliderOf(b));
    EXPECT_TRUE(squad_->IsFiring());
    EXPECT_TRUE(At(0)->IsFiring() && At(1)->IsFiring());
    // Someone who joins while the squad is firing has to start too, without a new target entering.
    squad_->AddCharacter(squad_->CreateDefaultCharacter(CharacterType::Humanoid));
    EXPECT_TRUE(At(2)->IsFiring());

    detector_->OnTriggerExit(ColliderOf(a));
    EXPECT_TRUE(squad_->IsFiring());
    detector_->OnTriggerExit(ColliderOf(plain));
    Virelo::ObstacleBehavior::OnObstacleDestroyed().Raise(b);
    EXPECT_FALSE(squad_->IsFiring());
    EXPECT_FALSE(At(0)->IsFiring());
}

TEST_F(Squad, WhilePausedPlacingAndFiringChangeNothing) {
    Fill(1);
    Virelo::GameController::SetIsPaused(true);
    squad_->PlaceSquad({2.0f, 0.0f, 9.0f});
    squad_->StartFiring();
    EXPECT_EQ(squad_->transform()->position(), glm::vec3(0.0f));
    EXPECT_FALSE(squad_->IsFiring());

    Virelo::GameController::SetIsPaused(false);
    squad_->StartFiring();
    Virelo::GameController::SetIsPaused(true);
    // A stop is ignored during a pause just as a start is, so both the squad and its character
    // keep their firing state.
    squad_->StopFiring();
    EXPECT_TRUE(squad_->IsFiring());
    EXPECT_TRUE(At(0)->IsFiring());
    // The pause flag is set through a static call and is not a member of the fixture, so it is put
    // back here.
    Virelo::GameController::SetIsPaused(false);
}

TEST_F(Squad, TheDetectorHoldsOneObstacleSubscriptionThatEndsWithIt) {
    // If each start subscribed without regard to the last, three rounds would leave three handlers
    // and one destroyed obstacle would be handled three times.
    for (int level = 0; level < 3; ++level) {
        squad_->ResetSquad();
        squad_->StartSquad(CharacterType::Humanoid);
    }
    EXPECT_EQ(Virelo::ObstacleBehavior::OnObstacleDestroyed().HandlerCount(), 1u);

    auto* target = MakeRoadObject<Virelo::ObstacleBehavior>(9, "Obstacle");
    detector_->OnTriggerEnter(ColliderOf(target));
    // The detector is a child of the squad object and goes with it. It still holds the target at
    // that point, and the step lets the destruction take effect before the handlers are counted.
    Engine::GameObject::Destroy(squad_->gameObject());
    Step();
    EXPECT_EQ(Virelo::ObstacleBehavior::OnObstacleDestroyed().HandlerCount(), 0u);
    Virelo::ObstacleBehavior::OnObstacleDestroyed().Raise(target);  // nothing left to reach
}

TEST_F(Squad, ResettingDisposesEveryoneEmptiesTheListsAndTellsListeners) {
    Fill(2);
    // The source only has to be non-null, so the squad itself serves. Changing the gun and firing
    // first give the reset something to undo.
    squad_->ChangeGun("smg", squad_);
    squad_->StartFiring();
    // Taken before the reset empties the list; the reference reads as null once its object is
    // gone.
    Engine::Ref<CharacterBehavior> first(At(0));
    int cleared = 0;
    const Engine::Subscription subscription = squad_->OnSquadCleared().Subscribe([&] { ++cleared; });

    int pickupsCleared = 0;  // what the drops on the road hear
    // A reset is announced twice, by the squad's own event and by the drop hook, and each must be
    // heard once. Both subscriptions are kept in locals so that they last through the reset.
    const Engine::Subscription pickups =
        Virelo::DropHooks::SubscribeSquadCleared()([&] { ++pickupsCleared; });

    squad_->ResetSquad();
    Step();
    EXPECT_EQ(pickupsCleared, 1);
    EXPECT_TRUE(first.IsNull());
    EXPECT_TRUE(squad_->Characters().empty());
    EXPECT_TRUE(squad_->DamageModifiers().empty());
    EXPECT_FALSE(squad_->IsFiring());
    EXPECT_EQ(squad_->GunId(), "rifle");
    EXPECT_FALSE(detector_->gameObject()->activeSelf());
    EXPECT_EQ(cleared, 1);
}

TEST_F(Squad, AHealPickupHealsEveryCharacterThroughTheDropHook) {
    Fill(2);
    for (size_t i = 0; i < 2; ++i) {
        Virelo::HealthBehavior& health = *At(i)->healthBehavior.Get();
        Virelo::HealthChanges::Damage(health, health.MaxHealth() / 2.0f);
        ASSERT_LT(health.CurrentHealth(), health.MaxHealth());
    }
    // The hook takes a whole number, so the maximum is rounded up. With only half the health
    // missing this is more than needed, and the surplus must be cut off at the maximum.
    Virelo::DropHooks::HealAll()(static_cast<int>(std::ceil(At(0)->healthBehavior.Get()->MaxHealth())));
    for (size_t i = 0; i < 2; ++i) {
        const Virelo::HealthBehavior& health = *At(i)->healthBehavior.Get();
        EXPECT_FLOAT_EQ(health.CurrentHealth(), health.MaxHealth()) << "healed up to the maximum";
    }
}

TEST_F(Squad, AReviveNeedsAContinueAndKeepsModifiersGunAndFiring) {
    Fill(1);
    squad_->AddDamageModifier(StatModifier::Plus(2.0f));
    squad_->ChangeGun("smg", squad_);
    squad_->StartFiring();
    // The modifier, gun and firing state are set before the last character dies, so what the
    // revived one has must have been kept by the squad.
    At(0)->Die();
    ASSERT_TRUE(squad_->Characters().empty());

    Virelo::SquadChanges::Revive(*squad_, CharacterType::Humanoid);
    EXPECT_TRUE(log().Contains("[SquadChanges] Revive without a game-over continue - ignored"));
    EXPECT_TRUE(squad_->Characters().empty());

    // The same call now succeeds, so the grant is what allows a revive.
    Virelo::LevelProgressGuard::GrantContinue();
    Virelo::SquadChanges::Revive(*squad_, CharacterType::Humanoid);
    ASSERT_EQ(squad_->Characters().size(), 1u);
    EXPECT_EQ(At(0)->Gun()->Data().id, "smg");
    EXPECT_FLOAT_EQ(At(0)->Damage(), 9.0f);  // (1 + 2) x 3
    // Nobody calls StartFiring() again: the new character takes up the firing state that outlasted
    // the empty squad.
    EXPECT_TRUE(At(0)->IsFiring());
}

}  // namespace
