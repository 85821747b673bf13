// Gates over the real squad: values moved by shots, what a taken gate gives, how it disappears, and the
// rows and characters that may not take it.
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/building/horizontal_group.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/gates/numerical_gate_behavior.h"
#include "gameplay/gates/pickable_test.h"
#include "gameplay/gates/specific_gate_behavior.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/booster_level_data.h"

namespace GameplayTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::GateLevelData;
using Virelo::GateType;
using Virelo::NumericalGateBehavior;
using Virelo::OperationType;
using Virelo::SpecificGateBehavior;

// Builds gates from small templates, places them on the lead character or far from it, steps the
// world, and checks what the squad, the sounds and the gate itself show. A gate must be given its
// record through Init before it can act; most tests then step four frames for the contact to be
// noticed. StatGate makes gates that change a number and can be shot, GiveGate makes gates that
// hand out a character or a gun. The fixture's squad is shared within a test, so tests count its
// modifiers before and after instead of assuming a total.
class Gates : public PickableTest {
protected:
    // A stat gate with a back image, both looks and a pickup particle of that life (none for 0).
    NumericalGateBehavior* StatGate(float particleLife = 0.0f) {
        // The life is part of the name, so gates with different particles never share a template.
        const std::string name = "Test Stat Gate " + std::to_string(particleLife);
        Template(name, [particleLife](Engine::GameObject* root) {
            const Parts parts = AddParts(root, particleLife);
            auto* gate = root->AddComponent<NumericalGateBehavior>();
            gate->gateCollider = parts.trigger;
            gate->gateVisuals = Engine::Ref<Engine::Transform>(root, parts.visuals);
            Engine::GameObject* bounce = Engine::GameObject::Create("Bounce", parts.visuals);
            gate->bouncableVisuals = Engine::Ref<Engine::Transform>(bounce, bounce->transform());
            // Left unset for a life of 0, which gives the gate that vanishes at once when taken.
            if (parts.particle != nullptr) gate->gatePickUpParticle = parts.particle;
            gate->valueText = AddText(root, "Value");
            gate->backImage = Engine::GameObject::Create("Back", root)->AddComponent<Engine::Image>();
            gate->positiveVisuals = Engine::GameObject::Create("Positive", root);
            gate->negativeVisuals = Engine::GameObject::Create("Negative", root);
        });
        return Make<NumericalGateBehavior>(name);
    }
    // Makes a gate with the icon, amount and name fields that Init fills from the record; it has
    // no pickup particle.
    SpecificGateBehavior* GiveGate() {
        Template("Test Give Gate", [](Engine::GameObject* root) {
            const Parts parts = AddParts(root, 0.0f);
            auto* gate = root->AddComponent<SpecificGateBehavior>();
            gate->gateCollider = parts.trigger;
            gate->gateVisuals = Engine::Ref<Engine::Transform>(root, parts.visuals);
            gate->iconImage = Engine::GameObject::Create("Icon", root)->AddComponent<Engine::Image>();
            gate->amountText = AddText(root, "Amount");
            gate->displayNameText = AddText(root, "Name");
        });
        return Make<SpecificGateBehavior>("Test Give Gate");
    }
    static GateLevelData Record(GateType type, OperationType operation, float value, const glm::vec3& at) {
        return Placed<GateLevelData>(type, operation, value, at);
    }
    // The operation and value are fillers here, since a give gate is described by its id and
    // amount.
    static GateLevelData Give(GateType type, std::string id, int amount, const glm::vec3& at) {
        return Placed<GateLevelData>(type, OperationType::Plus, 0.0f, at, std::move(id), amount);
    }
    static std::string Label(const NumericalGateBehavior& gate) { return gate.valueText->text(); }
    static bool Shown(const NumericalGateBehavior& gate) { return gate.gameObject()->activeSelf(); }
};

// Each row lists the label after Init and after every hit. A hit adds step times multiplier: Plus
// 1 with step 0.5 and multiplier 3 reads +1, +2.5, +4. A penalty shrinks and then turns: -1 goes
// to +1 without showing 0, and /1 goes to X1. Halves below one are raised for both factors, so
// Multiply 0.5 and Divide 0.5 start at X1.
TEST_F(Gates, ShotsMoveTheValueByStepTimesTheGunMultiplierAndTurnPenaltiesIntoBonuses) {
    struct Case {
        OperationType operation;
        float value;
        float step;
        float multiplier;
        std::vector<std::string> labels;  // at init, then after each hit
        bool positiveAtEnd;
    };
    const Case cases[] = {
        {OperationType::Minus, 5, 1, 1, {"-5", "-4", "-3", "-2", "-1", "+1", "+2"}, true},
        {OperationType::Divide, 3, 1, 1, {"/3", "/2", "/1", "X1", "X2"}, true},
        {OperationType::Multiply, 0.5f, 1, 1, {"X1", "X2"}, true},
        {OperationType::Minus, 0, 1, 1, {"+0", "+1"}, true},
        {OperationType::Divide, 0.5f, 1, 1, {"X1", "X2"}, true},
        {OperationType::Plus, 1, 0.5f, 3, {"+1", "+2.5", "+4"}, true},
        {OperationType::Minus, 3, 1, 2, {"-3", "-1", "+2"}, true},
        {OperationType::Divide, 4, 1, 1, {"/4", "/3"}, false},
    };
    for (const Case& c : cases) {
        // Names the row by its starting label when a check in the loop fails.
        SCOPED_TRACE(c.labels.front());
        NumericalGateBehavior* gate = StatGate();
        GateLevelData record = Record(GateType::Damage, c.operation, c.value, Far());
        // Without this flag a hit leaves the value alone.
        record.updateOnHit = true;
        record.step = c.step;
        gate->Init(record);
        EXPECT_EQ(Label(*gate), c.labels.front());
        for (size_t hit = 1; hit < c.labels.size(); ++hit) {
            gate->TakeHit(100.0f, glm::vec3(0.0f), c.multiplier);  // the bullet's damage plays no part
            EXPECT_EQ(Label(*gate), c.labels[hit]) << "hit " << hit;
        }
        EXPECT_EQ(gate->IsPositive(), c.positiveAtEnd);
        // Exactly one of the two looks may be active, and the back colour has to agree with it.
        EXPECT_EQ(gate->positiveVisuals->activeSelf(), c.positiveAtEnd);
        EXPECT_EQ(gate->negativeVisuals->activeSelf(), !c.positiveAtEnd);
        EXPECT_EQ(gate->backImage->color,
                  c.positiveAtEnd ? gate->positiveBackColor : gate->negativeBackColor);
    }
}

// The gate stands well to the side at x 20, so only the bullets launched there reach it.
TEST_F(Gates, SquadBulletsImproveAGateByTheirGunsMultiplierAndEnemyBulletsNever) {
    AddGun(Gun("blaster", 1.0f, 2.0f));
    Virelo::GunBehavior* gun = MakeGun("blaster");
    NumericalGateBehavior* gate = StatGate();
    GateLevelData record = Record(GateType::Damage, OperationType::Plus, 1, {20.0f, 0.0f, 3.0f});
    record.updateOnHit = true;
    record.step = 1;
    gate->Init(record);
    // The enemy bullet goes first. Both must be stopped by the gate, but only the second may
    // change it: 1 stays 1, then 1 plus 1 times 2 gives 3.
    for (const bool isPlayer : {false, true}) {
        auto* bullet = Engine::TemplateLibrary::Instantiate("Bullet")->GetComponent<Virelo::BulletBehavior>();
        bullet->transform()->SetPosition({20.0f, 1.0f, 0.0f});
        bullet->Launch(gun, 50.0f, 15.0f, 10.0f, isPlayer, false);
        StepSeconds(0.4);
        EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "the gate stops it";
    }
    EXPECT_EQ(Label(*gate), "+3") << "one step times the gun's multiplier of 2, from the squad's bullet only";
}

TEST_F(Gates, AGateWithoutUpdateOnHitKeepsItsValueButStillBouncesAndSounds) {
    NumericalGateBehavior* gate = StatGate();
    gate->Init(Record(GateType::Damage, OperationType::Minus, 5, Far()));
    // Discards what has sounded so far, so that the later comparison sees the hit alone.
    TakeSounds();
    const size_t effects = Virelo::ParticlesController::ActiveCount();
    Engine::Transform* bounce = gate->bouncableVisuals.Get();

    gate->TakeHit(1.0f, glm::vec3(1.0f, 2.0f, 3.0f), 1.0f);
    EXPECT_EQ(Label(*gate), "-5");
    EXPECT_EQ(TakeSounds(), std::vector<const Engine::AudioClip*>{ObjectHit()});
    EXPECT_EQ(Virelo::ParticlesController::ActiveCount(), effects + 1) << "the hit effect plays";
    StepSeconds(0.07);
    // Taken while the bounce is still growing, as the reference for the second hit.
    const float midway = bounce->localScale().x;
    EXPECT_GT(midway, 1.0f);
    gate->TakeHit(1.0f, glm::vec3(0.0f), 1.0f);  // a running bounce is not restarted
    StepSeconds(0.02);
    // A restarted bounce would have dropped back towards 1, below the midway scale.
    EXPECT_GE(bounce->localScale().x, midway);
    StepSeconds(0.2);
    // The scale must return to exactly 1, or repeated hits would slowly deform the gate.
    EXPECT_EQ(bounce->localScale(), glm::vec3(1.0f));
}

// The record is Minus with a value of 5: the modifier keeps the operation and the positive 5, and
// the sound is the buff because it follows the sign of the value.
TEST_F(Gates, ATakenStatGateChangesTheSquadOnceAndSoundsByItsValue) {
    NumericalGateBehavior* gate = StatGate();
    const size_t before = squad_->DamageModifiers().size();
    gate->Init(Record(GateType::Damage, OperationType::Minus, 5, AtLead()));
    TakeSounds();
    Step(4);

    ASSERT_EQ(squad_->DamageModifiers().size(), before + 1);
    EXPECT_EQ(squad_->DamageModifiers().back().Operation(), OperationType::Minus);
    EXPECT_EQ(squad_->DamageModifiers().back().Value(), 5.0f);
    EXPECT_EQ(TakeSounds(), std::vector<const Engine::AudioClip*>{Buff()}) << "the value, not the operation";
    EXPECT_FALSE(Shown(*gate)) << "without a pickup particle it is gone at once";
    // A taken gate must also leave the registry, not merely be hidden.
    EXPECT_FALSE(Registered(gate));

    struct Case {
        GateType type;
        OperationType operation;
        float value;
    };
    for (const Case& c : {Case{GateType::FireRate, OperationType::Multiply, 2},
                          Case{GateType::Range, OperationType::Plus, 3}}) {
        // Both lists are counted for both gates, so a modifier that lands in the wrong list is
        // noticed.
        const size_t fireRates = squad_->FireRateModifiers().size();
        const size_t ranges = squad_->RangeModifiers().size();
        StatGate()->Init(Record(c.type, c.operation, c.value, AtLead()));
        Step(4);
        EXPECT_EQ(squad_->FireRateModifiers().size(), fireRates + (c.type == GateType::FireRate ? 1 : 0));
        EXPECT_EQ(squad_->RangeModifiers().size(), ranges + (c.type == GateType::Range ? 1 : 0));
    }
}

// A second character is added so that a gate reaching only the one who touched it would fail.
TEST_F(Gates, AHealthGateChangesTheHealthOfEveryCharacter) {
    squad_->AddCharacter(squad_->CreateDefaultCharacter(Virelo::CharacterType::Humanoid));
    StepSeconds(0.2);
    // Both are default characters, so the lead's health before the gate serves as the reference
    // for all of them.
    const float health = squad_->LeadCharacter()->healthBehavior->CurrentHealth();
    StatGate()->Init(Record(GateType::Health, OperationType::Divide, 2, AtLead()));
    Step(4);
    for (const auto& character : squad_->Characters())
        EXPECT_FLOAT_EQ(character->healthBehavior->CurrentHealth(), health / 2.0f);
}

// Ties go to the even neighbour: 12.5 pays 12, 13.5 pays 14 and 0.5 pays nothing. Minus 10 still
// pays 10, as the operation is ignored. NaN pays 0 and 1e20 is held at INT_MAX, because converting
// such floats straight to int is undefined in C++.
TEST_F(Gates, AMoneyGatePaysTheValueRoundedHalfToEvenWhateverItsOperation) {
    struct Case {
        OperationType operation;
        float value;
        int paid;
    };
    const Case cases[] = {
        {OperationType::Plus, 12.5f, 12},
        {OperationType::Plus, 13.5f, 14},
        {OperationType::Minus, 10, 10},
        {OperationType::Plus, 0.5f, 0},
        {OperationType::Plus, std::numeric_limits<float>::quiet_NaN(), 0},
        {OperationType::Multiply, 1e20f, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts each row from zero, so the balance afterwards is exactly what this gate paid.
        CurrencyController::SetAmount(CurrencyType::RewardPoints, 0);
        StatGate()->Init(Record(GateType::Money, c.operation, c.value, AtLead()));
        Step(4);
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), c.paid);
    }
    // The lower bound is checked on the conversion itself, without placing a gate.
    EXPECT_EQ(NumericalGateBehavior::RewardPointsFor(-1e20f), INT_MIN);
}

// Taking starts both a shrink and a particle. With a life of 0.1 the particle's end clears the
// gate within 0.3 seconds; with a life of 3 the shrink does so within 0.45, long before the
// particle is over.
TEST_F(Gates, WithAPickupParticleTheGateShrinksAndWhicheverEndsFirstClearsIt) {
    struct Case {
        float particleLife;
        double clearedBy;  // seconds after the taking
    };
    for (const Case& c : {Case{0.1f, 0.3}, Case{3.0f, 0.45}}) {
        SCOPED_TRACE(c.particleLife);
        NumericalGateBehavior* gate = StatGate(c.particleLife);
        gate->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead()));
        Step(4);
        EXPECT_TRUE(Shown(*gate));
        EXPECT_TRUE(gate->gatePickUpParticle->isPlaying());
        // The collider is off while the gate shrinks, so it cannot be taken again in that time.
        EXPECT_FALSE(gate->gateCollider->enabled());
        StepSeconds(c.clearedBy);
        EXPECT_FALSE(Shown(*gate));
        // Clearing also restores the collider and the full scale, since the pooled gate has to be
        // usable when it is placed again.
        EXPECT_TRUE(gate->gateCollider->enabled());
        EXPECT_EQ(gate->gateVisuals->localScale(), glm::vec3(1.0f));
    }
}

TEST_F(Gates, ALateEndOfTheTakingNeverClearsTheGateItsPoolPlacedAgain) {
    // A life of 2 seconds outlasts the shrink, so the particle's end is still pending when the
    // gate is reused.
    NumericalGateBehavior* gate = StatGate(2.0f);
    gate->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead()));
    Step(4);
    // The shrink clears it; the level is built again in the same frame, before the particle is retired.
    for (int frame = 0; frame < 60 && Shown(*gate); ++frame)
        Step();
    // The loop gives up after 60 frames, so a gate that never clears fails here instead of hanging
    // the test.
    ASSERT_FALSE(Shown(*gate));
    gate->gameObject()->SetActive(true);
    gate->Init(Record(GateType::Damage, OperationType::Plus, 1, Far()));
    // Longer than the particle's life of 2 seconds, so the old ending has its chance to hit the
    // newly placed gate.
    StepSeconds(2.5);
    EXPECT_TRUE(Shown(*gate));
    EXPECT_TRUE(gate->IsInitialised());
}

TEST_F(Gates, ANegativeGatePlaysNoParticleButStillShrinksAway) {
    NumericalGateBehavior* gate = StatGate(3.0f);
    gate->Init(Record(GateType::Damage, OperationType::Minus, 1, AtLead()));
    Step(4);
    // The particle exists on this gate, so its silence is a choice made for the negative value and
    // not a lack of one.
    EXPECT_FALSE(gate->gatePickUpParticle->isPlaying());
    EXPECT_TRUE(Shown(*gate));
    // The shrink alone has to finish the taking, as no particle will end and clear the gate.
    StepSeconds(0.45);
    EXPECT_FALSE(Shown(*gate));
}

TEST_F(Gates, OnlyAPickableGateTakenByALivingSquadCharacterActs) {
    squad_->AddCharacter(squad_->CreateDefaultCharacter(Virelo::CharacterType::Humanoid));
    StepSeconds(0.2);
    const size_t before = squad_->DamageModifiers().size();

    NumericalGateBehavior* closed = StatGate(3.0f);
    closed->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead()));
    closed->SetPickable(false);
    Step(4);
    EXPECT_EQ(squad_->DamageModifiers().size(), before) << "an unpickable gate lets characters through";

    // Both characters pass through the open one while it shrinks: it acts once.
    NumericalGateBehavior* open = StatGate(3.0f);
    open->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead()));
    open->gateVisuals->SetLocalScale(glm::vec3(1.0f));
    // Moved before any frame runs, so the second character touches it first; it then goes to the
    // lead for the second contact.
    open->transform()->SetPosition(squad_->Characters()[1]->transform()->position());
    Step(4);
    open->transform()->SetPosition(AtLead());
    Step(4);
    EXPECT_EQ(squad_->DamageModifiers().size(), before + 1);

    // A dead character's body still has its collider.
    Virelo::CharacterBehavior* body = MakeCharacter();
    body->Die();
    NumericalGateBehavior* late = StatGate();
    late->Init(Record(GateType::Damage, OperationType::Plus, 1, body->transform()->position()));
    Step(4);
    // The gate has no particle, so a taking would have hidden it at once; still being shown proves
    // that the body did not count.
    EXPECT_TRUE(Shown(*late));
    EXPECT_EQ(squad_->DamageModifiers().size(), before + 1);
}

TEST_F(Gates, TakingOneGateOfARowClosesTheOthers) {
    NumericalGateBehavior* left = StatGate();
    NumericalGateBehavior* right = StatGate();
    left->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead()));
    // Placed 30 units aside, out of everyone's reach, so only the row can close it.
    right->Init(Record(GateType::Damage, OperationType::Plus, 1, AtLead() + glm::vec3(30.0f, 0, 0)));
    Virelo::HorizontalGroup row(left);
    ASSERT_TRUE(row.TryAdd(right));
    Step(4);
    EXPECT_FALSE(left->IsPickable());
    EXPECT_FALSE(right->IsPickable());
    EXPECT_TRUE(Shown(*right)) << "it can still be shot";
}

// The label shows the record's amount unchanged, while the gift is held between 1 and 100: 0 reads
// x0 but gives one, and 100000 gives 100. The squad then counts one more than the gift, for the
// character it started with.
TEST_F(Gates, AGiveCharacterGateGivesAtLeastOneAndShowsItsRecord) {
    struct Case {
        int amount;
        size_t given;
    };
    // An amount beyond the most one gate gives is cut down to it.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{100000, 100}}) {
        SCOPED_TRACE(c.amount);
        // Removes the characters given in the previous round, so every case starts with a squad of
        // one.
        squad_->ResetSquad();
        squad_->StartSquad(Virelo::CharacterType::Humanoid);
        SpecificGateBehavior* gate = GiveGate();
        gate->Init(Give(GateType::GiveCharacter, "soldier", c.amount, AtLead()));
        EXPECT_EQ(gate->amountText->text(), "x" + std::to_string(c.amount));
        EXPECT_EQ(gate->displayNameText->text(), "Soldier");
        EXPECT_EQ(gate->iconImage->sprite, "soldier_icon");
        TakeSounds();
        Step(4);
        EXPECT_EQ(squad_->Characters().size(), 1 + c.given);
        EXPECT_EQ(TakeSounds(), std::vector<const Engine::AudioClip*>{Buff()});
    }
}

TEST_F(Gates, AGiveWeaponGateSwapsTheSquadGun) {
    SpecificGateBehavior* gate = GiveGate();
    gate->Init(Give(GateType::GiveWeapon, "smg", 0, AtLead()));
    EXPECT_EQ(gate->displayNameText->text(), "Smg");
    // A weapon has no count to show, so the amount stays blank instead of reading x0.
    EXPECT_EQ(gate->amountText->text(), "");
    EXPECT_EQ(gate->iconImage->sprite, "smg_icon");
    Step(4);
    EXPECT_EQ(squad_->GunId(), "smg");
    // The squad's id alone is not enough; the gun the lead actually holds must have changed too.
    EXPECT_EQ(squad_->LeadCharacter()->Gun()->Data().id, "smg");
}

TEST_F(Gates, AGiveGateNamingNoRecordLogsAndGivesNothing) {
    for (const GateType type : {GateType::GiveCharacter, GateType::GiveWeapon}) {
        // Clears the log so that the second type cannot pass on the errors of the first.
        log().Clear();
        SpecificGateBehavior* gate = GiveGate();
        gate->Init(Give(type, "nobody", 2, AtLead()));
        // The unknown id is already reported at Init, before anyone reaches the gate.
        EXPECT_FALSE(Errors().empty());
        TakeSounds();
        Step(4);
        EXPECT_EQ(squad_->Characters().size(), 1u);
        EXPECT_EQ(squad_->GunId(), "rifle");
        EXPECT_TRUE(TakeSounds().empty());
        EXPECT_FALSE(gate->gameObject()->activeSelf()) << "it was still taken";
    }
}

TEST_F(Gates, InitWithTheWrongRecordLogsAndLeavesTheGateOff) {
    NumericalGateBehavior* gate = StatGate();
    Virelo::BoosterLevelData booster;
    booster.position = AtLead();
    // A booster's record is accepted by the signature but not by the gate, so the mismatch shows
    // only at run time.
    gate->Init(booster);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error, "You are trying to init GateBehavior with the wrong data!"));
    EXPECT_FALSE(gate->IsInitialised());
    EXPECT_FALSE(Registered(gate));
    Step(4);
    // Clear on a gate that was never initialised must do nothing, not even hide it.
    gate->Clear();
    EXPECT_TRUE(Shown(*gate)) << "nothing to clear";
    // The single modifier is the squad's own; the gate stood on the lead for four frames and added
    // none.
    EXPECT_EQ(squad_->DamageModifiers().size(), 1u);
}

}  // namespace
}  // namespace GameplayTest
