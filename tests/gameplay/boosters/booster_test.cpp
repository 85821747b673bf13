// Boosters over the real squad: raw values and their sounds, riding on an obstacle and flying to the lead,
// the characters and guns explicit boosters show and give, and what a clear gives back.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/boosters/explicit_booster_behavior.h"
#include "gameplay/boosters/numerical_booster_behavior.h"
#include "gameplay/boosters/weapon_booster_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/gates/pickable_test.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/gate_level_data.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace GameplayTest {
namespace {

using Virelo::BoosterLevelData;
using Virelo::BoosterType;
using Virelo::ExplicitBoosterBehavior;
using Virelo::NumericalBoosterBehavior;
using Virelo::ObstacleBehavior;
using Virelo::OperationType;
using Virelo::WeaponBoosterBehavior;

// An obstacle with nothing but a booster height, written straight into the inherited data_ so that
// no record or Init is needed. Tests announce its destruction by hand through Destroyed; Carrier
// builds the kind that is destroyed by a hit.
class HighObstacle : public ObstacleBehavior {
    ENGINE_COMPONENT(HighObstacle, "GameplayTest.HighObstacle")
public:
    explicit HighObstacle(float height) { data_.SetBoosterHeight(height); }
};

// Fixture that builds booster templates in code and plays them against the squad. The usual path
// is to make a booster, Init it with a record at AtLead() or elsewhere, perhaps attach it to an
// obstacle, step the world, and then read the squad, the trigger and whether the booster is still
// active.
class Boosters : public PickableTest {
protected:
    static constexpr int kPickupLayer = 12;

    // Builds a template holding a T with the parts its type needs and returns an instance from
    // Make. The choices between parts are made at compile time, so the code for one T never
    // touches fields that T lacks: a numerical booster has no amountText, and an explicit one gets
    // no valueText.
    template <typename T>
    T* Booster(const std::string& name, float particleLife = 0.0f) {
        Template(name, [particleLife](Engine::GameObject* root) {
            const Parts parts = AddParts(root, particleLife);
            root->SetLayer(kPickupLayer);
            auto* booster = root->AddComponent<T>();
            booster->boosterCollider = parts.trigger;
            booster->visuals = Engine::Ref<Engine::Transform>(root, parts.visuals);
            // Without a particle from AddParts, pickUpParticle keeps its default.
            if (parts.particle != nullptr) booster->pickUpParticle = parts.particle;
            if constexpr (std::is_base_of_v<ExplicitBoosterBehavior, T>) {
                booster->amountText = AddText(root, "Amount");
                booster->displayNameText = AddText(root, "Name");
            } else {
                booster->valueText = AddText(root, "Value");
                booster->positiveVisuals = Engine::GameObject::Create("Positive", root);
                booster->negativeVisuals = Engine::GameObject::Create("Negative", root);
            }
            if constexpr (std::is_same_v<WeaponBoosterBehavior, T>) {
                Engine::GameObject* holder = Engine::GameObject::Create("Holder", root);
                booster->gunHolder = Engine::Ref<Engine::Transform>(holder, holder->transform());
                Virelo::WeaponPlacementData placement("smg");
                // GunBoostersShowTheirGunAndMakeItTheSquadGun reads this offset back as the local
                // position of the held gun.
                placement.localOffset = {0.0f, 0.5f, 0.25f};
                booster->weaponPlacementData.push_back(placement);
            }
        });
        return Make<T>(name);
    }
    // The particle life is part of the name, so boosters with different lives come from
    // differently named templates: 0.1f gives a name ending in "0.100000".
    NumericalBoosterBehavior* Stat(float particleLife = 0.0f) {
        return Booster<NumericalBoosterBehavior>("Test Stat Booster " + std::to_string(particleLife),
                                                 particleLife);
    }
    ExplicitBoosterBehavior* Explicit() { return Booster<ExplicitBoosterBehavior>("Test Explicit Booster"); }
    WeaponBoosterBehavior* Weapon() { return Booster<WeaponBoosterBehavior>("Test Weapon Booster"); }

    static BoosterLevelData Record(BoosterType type, OperationType operation, float value,
                                   const glm::vec3& at) {
        return Placed<BoosterLevelData>(type, operation, value, at);
    }
    // Operation and value are fixed at Plus and 0, because the tests that use these records look
    // at the id and the amount.
    static BoosterLevelData Give(BoosterType type, std::string id, int amount, const glm::vec3& at) {
        return Placed<BoosterLevelData>(type, OperationType::Plus, 0.0f, at, std::move(id), amount);
    }
    static HighObstacle* Obstacle(const glm::vec3& at, float height = 1.5f) {
        Engine::GameObject* object = Engine::GameObject::Create("Obstacle");
        object->transform()->SetPosition(at);
        return object->AddComponent<HighObstacle>(height);
    }
    // A real obstacle, placed by its record, with the health a shot of 10 destroys.
    static ObstacleBehavior* Carrier(const glm::vec3& at, float boosterHeight) {
        Virelo::ObstacleLevelData record;
        record.id = "carrier";
        record.position = at;
        record.SetHealth(5);
        record.SetBoosterHeight(boosterHeight);
        auto* obstacle = Engine::GameObject::Create("Carrier")->AddComponent<ObstacleBehavior>();
        obstacle->Init(record);
        return obstacle;
    }
    // Raises the shared event directly, without any damage. The event is one for all obstacles, so
    // a booster that hears it has to compare the obstacle with its own.
    static void Destroyed(ObstacleBehavior* obstacle) {
        ObstacleBehavior::OnObstacleDestroyed().Raise(obstacle);
    }
    static bool TriggerOn(const Virelo::BoosterBehavior& booster) {
        return booster.boosterCollider->enabled();
    }
    static bool Shown(const Virelo::BoosterBehavior& booster) { return booster.gameObject()->activeSelf(); }
    // Tests compare this count before and after a pickup: one more means that the booster was
    // applied exactly once.
    size_t Damages() const { return squad_->DamageModifiers().size(); }
};

// Sound and visuals follow the operation, not the effect of the number. Dividing by 0.5 doubles a
// value and subtracting 0 changes nothing, yet both count as lowering. The label shows the value
// as the record has it, so Minus with 0 reads "-0".
TEST_F(Boosters, StatBoostersApplyTheirRecordRawAndSoundByTheirOperation) {
    struct Case {
        BoosterType type;
        OperationType operation;
        float value;
        const char* label;
        bool lowers;
    };
    const Case cases[] = {
        {BoosterType::Damage, OperationType::Minus, 0.0f, "-0", true},
        {BoosterType::FireRate, OperationType::Divide, 0.5f, "/0.5", true},
        {BoosterType::Range, OperationType::Plus, 2.0f, "+2", false},
        {BoosterType::Health, OperationType::Multiply, 2.0f, "X2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NumericalBoosterBehavior* booster = Stat();
        // One squad serves all the cases, so the check below is on growth and not on an absolute
        // size.
        const size_t fireRates = squad_->FireRateModifiers().size();
        booster->Init(Record(c.type, c.operation, c.value, AtLead()));
        EXPECT_EQ(booster->valueText->text(), c.label);
        EXPECT_EQ(booster->positiveVisuals->activeSelf(), !c.lowers);
        EXPECT_EQ(booster->negativeVisuals->activeSelf(), c.lowers);
        // Drops the sounds recorded so far, so that the next call returns those of the pickup
        // alone.
        TakeSounds();
        // The booster was placed on the lead, so a few steps are enough for the contact.
        Step(4);
        EXPECT_EQ(TakeSounds(), std::vector<const Engine::AudioClip*>{c.lowers ? Debuff() : Buff()});
        // Time for the shrink to end and clear the booster.
        StepSeconds(0.45);
        EXPECT_FALSE(Shown(*booster));
        if (c.type == BoosterType::FireRate) {
            ASSERT_EQ(squad_->FireRateModifiers().size(), fireRates + 1);
            EXPECT_EQ(squad_->FireRateModifiers().back().Operation(), OperationType::Divide);
            EXPECT_EQ(squad_->FireRateModifiers().back().Value(), 0.5f);
        }
    }
}

TEST_F(Boosters, ApplyToValueWorksAsAStatModifier) {
    struct Case {
        OperationType operation;
        float result;
    };
    // Starting from 3 with a booster value of 2: 3 + 2 = 5, 3 - 2 = 1, 3 * 2 = 6 and 3 / 2 = 1.5.
    // The booster is asked directly and is never picked up.
    for (const Case& c : {Case{OperationType::Plus, 5.0f}, Case{OperationType::Minus, 1.0f},
                          Case{OperationType::Multiply, 6.0f}, Case{OperationType::Divide, 1.5f}}) {
        NumericalBoosterBehavior* booster = Stat();
        booster->Init(Record(BoosterType::Damage, c.operation, 2.0f, Far()));
        EXPECT_FLOAT_EQ(booster->ApplyToValue(3.0f), c.result);
    }
}

TEST_F(Boosters, TakenOnceItShrinksAndWhicheverOfParticleAndShrinkEndsFirstClearsIt) {
    struct Case {
        float particleLife;
        double clearedBy;
    };
    // With a particle of 0.1 s the booster must be gone after 0.3 s more. With one of 3 s it must
    // be gone after 0.45 s, long before the particle ends, so there the shrink does the clearing.
    for (const Case& c : {Case{0.1f, 0.3}, Case{3.0f, 0.45}}) {
        SCOPED_TRACE(c.particleLife);
        const size_t before = Damages();
        NumericalBoosterBehavior* booster = Stat(c.particleLife);
        booster->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, AtLead()));
        Step(4);
        EXPECT_TRUE(booster->pickUpParticle->isPlaying());
        EXPECT_TRUE(Shown(*booster));
        Step(4);  // still overlapping the squad while it shrinks
        // Contact lasts over several steps but adds one modifier, not one per step.
        EXPECT_EQ(Damages(), before + 1);
        StepSeconds(c.clearedBy);
        EXPECT_FALSE(Shown(*booster));
        EXPECT_FALSE(Registered(booster));
        // The clear undoes the pickup's changes: full scale and a live trigger, so the next Init
        // starts from a whole booster.
        EXPECT_EQ(booster->visuals->localScale(), glm::vec3(1.0f));
        EXPECT_TRUE(TriggerOn(*booster));
    }
}

TEST_F(Boosters, OnAnObstacleItRidesUntouchableAndFliesToTheLeadWhenTheObstacleGoes) {
    const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 10.0f);
    // Height 0 keeps the booster on the level of its record, so the flight covers 10 units along
    // z.
    HighObstacle* obstacle = Obstacle(at, 0.0f);
    NumericalBoosterBehavior* booster = Stat(3.0f);
    booster->applyOnObstacleDestroyed = true;
    booster->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, at));
    booster->AttachToObstacle(obstacle->gameObject());
    EXPECT_EQ(booster->AttachedObstacle(), obstacle);
    // While it rides, the trigger is off and the squad cannot pick it up by contact.
    EXPECT_FALSE(TriggerOn(*booster));
    const size_t before = Damages();

    // The event reaches this booster too, but names an obstacle that is not its own, so it must
    // stay attached.
    Destroyed(Obstacle(at));  // another obstacle
    EXPECT_EQ(booster->AttachedObstacle(), obstacle);
    Destroyed(obstacle);
    EXPECT_EQ(booster->AttachedObstacle(), nullptr);
    EXPECT_TRUE(booster->IsFlying());
    // At 20 units per second, 0.3 s covers about 6 of the 10 units, which leaves the booster
    // between its start and the lead.
    StepSeconds(0.3);
    const float z = booster->transform()->position().z;
    EXPECT_LT(z, at.z);
    EXPECT_GT(z, AtLead().z);
    // The modifier comes on arrival, not at take-off.
    EXPECT_EQ(Damages(), before);
    StepSeconds(0.25);  // 10 units at 20 per second
    EXPECT_EQ(Damages(), before + 1);
    EXPECT_NEAR(booster->transform()->position().z, AtLead().z, 1e-3f);
    StepSeconds(0.45);
    EXPECT_FALSE(Shown(*booster));
}

TEST_F(Boosters, WithoutTheFlagTheFreedBoosterWaitsToBeTouchedAndRisesToItsObstacle) {
    const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 10.0f);
    HighObstacle* obstacle = Obstacle(at, 1.5f);
    NumericalBoosterBehavior* booster = Stat();
    booster->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, at));
    booster->AttachToObstacle(obstacle->gameObject());
    // Attaching keeps x and z and lifts y to the obstacle's booster height.
    EXPECT_EQ(booster->transform()->position(), glm::vec3(at.x, 1.5f, at.z));
    Destroyed(obstacle);
    EXPECT_TRUE(TriggerOn(*booster));
    EXPECT_FALSE(booster->IsFlying());
    // A flight over these 10 units would take about 0.5 s, so a booster still shown after 0.6 s
    // has not flown to the squad.
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(*booster));
    const size_t before = Damages();
    // Moved onto the lead by hand, to show that contact alone is enough now.
    booster->transform()->SetPosition(AtLead());
    Step(4);
    EXPECT_EQ(Damages(), before + 1);
}

// Both ends of a character booster riding an obstacle that bullets destroy: it comes down to the road
// and the road brings it to the squad (a sideways run), or it flies to the lead. Either way it is taken.
TEST_F(Boosters, ACharacterBoosterFreedByItsObstaclesDestructionJoinsByContactOrByFlight) {
    Virelo::GameController::SetIsGameActive(true);  // road movers move only during a run
    for (const bool flies : {false, true}) {
        SCOPED_TRACE(flies ? "flies" : "waits");
        const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 6.0f);
        ObstacleBehavior* carrier = Carrier(at, 2.0f);
        ExplicitBoosterBehavior* booster = Explicit();
        // Set before the obstacle is destroyed, since the flag decides what happens at that
        // moment.
        booster->applyOnObstacleDestroyed = flies;
        booster->Init(Give(BoosterType::GiveCharacter, "soldier", 1, at));
        booster->AttachToObstacle(carrier->gameObject());
        const size_t before = squad_->Characters().size();

        // A hit of 10 against a health of 5 takes the obstacle's own way to destruction, where
        // other tests raise the event by hand.
        carrier->TakeHit(10.0f, at, 1.0f);
        ASSERT_FALSE(carrier->gameObject()->activeSelf());
        EXPECT_EQ(booster->IsFlying(), flies);
        if (!flies) {
            EXPECT_EQ(booster->transform()->position(), at) << "still at its obstacle's height";
            EXPECT_TRUE(TriggerOn(*booster));
            // The waiting booster needs the road to bring it in; a flying one heads for the lead
            // by itself.
            booster->SetMoving(true, 10.0f);
        }
        StepSeconds(1.0);
        EXPECT_EQ(squad_->Characters().size(), before + 1);
        StepSeconds(0.5);
        EXPECT_FALSE(Shown(*booster));
    }
    // The switch is static and outlives this test, so it is put back for the tests that follow.
    Virelo::GameController::SetIsGameActive(false);
}

// Two boosters meet the loss of the squad at different moments. One is already in the air when the
// lead dies; the other is freed only afterwards. The order of the two Destroyed calls around Die()
// makes this difference, so swapping them would test something else.
TEST_F(Boosters, WithNoSquadLeftTheFreedBoosterStaysOrLandsWhereItIs) {
    // Destroyed with an empty squad: it stays on the road, untouchable.
    const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 10.0f);
    HighObstacle* first = Obstacle(at, 0.0f);
    NumericalBoosterBehavior* stays = Stat();
    stays->applyOnObstacleDestroyed = true;
    stays->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, at));
    stays->AttachToObstacle(first->gameObject());

    // The lead dies during the flight: the booster lands where it is and waits.
    HighObstacle* second = Obstacle(at + glm::vec3(1.0f, 0.0f, 0.0f), 0.0f);
    NumericalBoosterBehavior* lands = Stat();
    lands->applyOnObstacleDestroyed = true;
    lands->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, at + glm::vec3(1.0f, 0.0f, 0.0f)));
    lands->AttachToObstacle(second->gameObject());
    Destroyed(second);
    // About 4 of the 10 units are flown by now, so the lead dies with the booster well short of
    // it.
    StepSeconds(0.2);
    squad_->LeadCharacter()->Die();
    // The squad had a single character, so nobody takes over as lead and the flight loses its
    // target.
    ASSERT_EQ(squad_->LeadCharacter(), nullptr);
    Destroyed(first);
    // Gives the flight a few steps to find that its target is gone, before the landing place is
    // noted.
    StepSeconds(0.1);
    const glm::vec3 landed = lands->transform()->position();
    // Long enough to have finished the flight, so an unchanged position means that it really
    // stopped.
    StepSeconds(0.6);

    EXPECT_FALSE(stays->IsFlying());
    // Unlike the one that landed, whose trigger is on again, this booster keeps its trigger off.
    EXPECT_FALSE(TriggerOn(*stays));
    EXPECT_TRUE(Shown(*stays));
    EXPECT_FALSE(lands->IsFlying());
    EXPECT_TRUE(TriggerOn(*lands));
    EXPECT_TRUE(Shown(*lands));
    EXPECT_EQ(lands->transform()->position(), landed);
    // Shows that the booster had left its obstacle and did not simply stay there.
    EXPECT_LT(landed.z, at.z);
}

TEST_F(Boosters, AClearEndsTheObstacleSubscriptionSoHandlersNeverPileUp) {
    auto& destroyed = ObstacleBehavior::OnObstacleDestroyed();
    // The event is shared and may already have handlers, so the test compares with this count and
    // not with 0.
    const size_t handlers = destroyed.HandlerCount();
    NumericalBoosterBehavior* booster = Stat();
    HighObstacle* old = Obstacle(Far());
    for (int level = 0; level < 3; ++level) {
        // Clear switches the object off, so it has to be active again before the next Init.
        booster->gameObject()->SetActive(true);
        booster->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, Far()));
        booster->AttachToObstacle(old->gameObject());
        // One handler while attached, however many rounds came before; without the unsubscribing
        // in Clear the count would grow by one each round.
        EXPECT_EQ(destroyed.HandlerCount(), handlers + 1);
        booster->Clear();
        EXPECT_EQ(destroyed.HandlerCount(), handlers);
    }
    booster->gameObject()->SetActive(true);
    booster->Init(Record(BoosterType::Damage, OperationType::Plus, 1.0f, Far()));
    HighObstacle* carrier = Obstacle(Far());
    booster->AttachToObstacle(carrier->gameObject());
    // The booster rode this obstacle in the earlier rounds. A subscription left over from then
    // would free it now, while its new carrier still stands.
    Destroyed(old);
    EXPECT_FALSE(TriggerOn(*booster)) << "the old carrier no longer frees it";
    Destroyed(carrier);
    EXPECT_TRUE(TriggerOn(*booster));
}

TEST_F(Boosters, ACharacterBoosterShowsItsCharacterAndAddsItWithTheRestOfItsKind) {
    struct Case {
        int amount;
        size_t joined;
    };
    // The character on show joins in any case, so an amount of 0 still adds 1. An amount of 3 adds
    // that one and two more.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.amount);
        // A fresh squad of one for each case, so the expected size is 1 plus those who joined.
        squad_->ResetSquad();
        squad_->StartSquad(Virelo::CharacterType::Humanoid);
        ExplicitBoosterBehavior* booster = Explicit();
        const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 10.0f);
        booster->Init(Give(BoosterType::GiveCharacter, "soldier", c.amount, at));
        Virelo::CharacterBehavior* shown = booster->ShownCharacter();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->transform()->parent(), booster->transform());
        EXPECT_EQ(shown->transform()->position(), at + glm::vec3(0.0f, 1.0f, 0.0f));
        EXPECT_NEAR(shown->transform()->eulerAngles().y, 180.0f, 1e-3f);
        // The character on show has its collider off; the pickup goes through the booster's own
        // trigger.
        EXPECT_FALSE(shown->characterCollider->enabled());
        EXPECT_TRUE(TriggerOn(*booster));
        EXPECT_EQ(booster->amountText->text(), "x" + std::to_string(c.amount));
        EXPECT_EQ(booster->displayNameText->text(), "Soldier");

        TakeSounds();
        booster->transform()->SetPosition(AtLead());
        Step(4);
        EXPECT_EQ(squad_->Characters().size(), 1 + c.joined);
        // The very character that was on show joins, right behind the lead, and not a copy of it.
        EXPECT_EQ(squad_->Characters()[1].Get(), shown);
        EXPECT_TRUE(shown->characterCollider->enabled());
        // The glm constructor takes w first, so this is the identity: the half turn from the
        // display is undone.
        EXPECT_EQ(shown->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(shown->transform()->parent(), booster->transform());
        // The booster lets go of the character, so a later clear has no squad member to dispose
        // of.
        EXPECT_EQ(booster->ShownCharacter(), nullptr);
        EXPECT_EQ(TakeSounds(), std::vector<const Engine::AudioClip*>{Buff()});
    }
}

TEST_F(Boosters, AClearedCharacterBoosterDisposesOfItsCharacterSoItsGunGoesBackToThePool) {
    ExplicitBoosterBehavior* booster = Explicit();
    booster->Init(Give(BoosterType::GiveCharacter, "soldier", 1, Far()));
    Virelo::CharacterBehavior* shown = booster->ShownCharacter();
    ASSERT_NE(shown, nullptr);
    // Without this call there might be no gun to hand back, and the pool check below would have
    // nothing to look at.
    shown->EquipGun();  // armed, as a character the squad would take in
    Virelo::GunBehavior* gun = shown->Gun();
    ASSERT_NE(gun, nullptr);
    // A Ref can be asked whether its object is gone, while the plain pointer shown must not be
    // used after the clear.
    Engine::Ref<Virelo::CharacterBehavior> shownRef(shown);

    booster->Clear();
    Step();
    EXPECT_TRUE(shownRef.IsNull()) << "disposed of, not left inside the booster";
    // The gun outlives the character: it is switched off, not destroyed with its holder.
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    // Asking for another rifle gives the same object, which shows that the pool counts it as free.
    EXPECT_EQ(skins_.GetGun("rifle"), gun->gameObject()) << "the pool reuses it";
}

TEST_F(Boosters, GunBoostersShowTheirGunAndMakeItTheSquadGun) {
    ExplicitBoosterBehavior* plain = Explicit();
    WeaponBoosterBehavior* held = Weapon();
    const glm::vec3 at = AtLead() + glm::vec3(0.0f, 0.0f, 10.0f);
    plain->Init(Give(BoosterType::GiveWeapon, "smg", 0, at));
    // Set 3 units aside, so the two boosters do not stand in the same place when the first is
    // picked up.
    held->Init(Give(BoosterType::GiveWeapon, "smg", 0, at + glm::vec3(3.0f, 0.0f, 0.0f)));

    Virelo::GunBehavior* plainGun = plain->ShownGun();
    ASSERT_NE(plainGun, nullptr);
    EXPECT_EQ(plainGun->transform()->parent(), plain->transform());
    // A plain booster holds its gun 1 unit above itself, while the weapon booster hangs it under
    // gunHolder at the offset listed for that gun id.
    EXPECT_EQ(plainGun->transform()->position(), at + glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(plain->displayNameText->text(), "Smg");
    Virelo::GunBehavior* heldGun = held->ShownGun();
    ASSERT_NE(heldGun, nullptr);
    EXPECT_EQ(heldGun->transform()->parent(), held->gunHolder.Get());
    EXPECT_EQ(heldGun->transform()->localPosition(), glm::vec3(0.0f, 0.5f, 0.25f));

    plain->transform()->SetPosition(AtLead());
    Step(4);
    EXPECT_EQ(squad_->GunId(), "smg");
    // The gun on show is put away after the pickup and leaves the booster; the squad is given the
    // gun by its id.
    EXPECT_FALSE(plainGun->gameObject()->activeSelf());
    EXPECT_NE(plainGun->transform()->parent(), plain->transform());
    EXPECT_EQ(plain->ShownGun(), nullptr);

    // Nobody has taken this one, so the clear itself has to put the gun away and detach it from
    // the holder.
    held->Clear();
    EXPECT_FALSE(heldGun->gameObject()->activeSelf());
    EXPECT_NE(heldGun->transform()->parent(), held->gunHolder.Get());
}

TEST_F(Boosters, AnExplicitBoosterNamingNoRecordLogsAndGivesNothing) {
    for (const BoosterType type : {BoosterType::GiveCharacter, BoosterType::GiveWeapon}) {
        // Without this, errors from the first type would satisfy the check for the second.
        log().Clear();
        ExplicitBoosterBehavior* booster = Explicit();
        // Placed on the lead, so the steps below would bring a pickup if there were anything to
        // give.
        booster->Init(Give(type, "nobody", 2, AtLead()));
        EXPECT_FALSE(Errors().empty());
        EXPECT_EQ(booster->ShownCharacter(), nullptr);
        EXPECT_EQ(booster->ShownGun(), nullptr);
        Step(4);
        // Still the starting squad and its starting gun, in spite of the amount of 2.
        EXPECT_EQ(squad_->Characters().size(), 1u);
        EXPECT_EQ(squad_->GunId(), "rifle");
        // Ends this booster before the next type is tried at the same place.
        booster->Clear();
    }
}

TEST_F(Boosters, InitWithTheWrongRecordLogsAndLeavesTheBoosterOff) {
    NumericalBoosterBehavior* booster = Stat();
    Virelo::GateLevelData gate;
    booster->Init(gate);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "You are trying to init BoosterBehavior with the wrong data!"));
    // The refused Init goes no further than the log: the booster is neither marked as initialised
    // nor registered.
    EXPECT_FALSE(booster->IsInitialised());
    EXPECT_FALSE(Registered(booster));
}

}  // namespace
}  // namespace GameplayTest
