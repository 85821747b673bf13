// Health and its bar: damage and healing bounds, when the bar shows and hides, and the bar facing the
// camera.
#include "gameplay/characters/health_changes.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "gameplay/characters/character_test.h"

namespace GameplayTest {
namespace {

using Virelo::HealthChanges;

using HealthBehaviour = CharacterTest;

// Each case starts at 10 of 10 and drops to 9. Healing 5 would give 14, so health is held at 10
// and the bar hides. Healing 1 lands exactly on 10 and healing 0.5 gives 9.5, and both leave the
// bar shown.
TEST_F(HealthBehaviour, HealingPastTheMaximumHidesTheBarButReachingItExactlyDoesNot) {
    struct Case {
        float heal;
        float health;
        bool hidden;
    };
    for (const Case& c : {Case{5.0f, 10.0f, true}, Case{1.0f, 10.0f, false}, Case{0.5f, 9.5f, false}}) {
        SCOPED_TRACE(c.heal);
        auto* character = MakeCharacter();
        HealthChanges::Damage(Health(character), 1.0f);
        EXPECT_FALSE(Bar(character).IsHidden());
        HealthChanges::Heal(Health(character), c.heal);
        EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), c.health);
        EXPECT_FLOAT_EQ(Health(character).MaxHealth(), 10.0f);
        EXPECT_EQ(Bar(character).IsHidden(), c.hidden);
        // The fill is health as a share of the maximum, so 9.5 of 10 fills 0.95.
        EXPECT_FLOAT_EQ(Bar(character).healthFillImage->fillAmount, c.health / 10.0f);
    }
}

TEST_F(HealthBehaviour, IgnoresNonPositiveAmountsNaNTargetsAndNonFiniteMaximums) {
    auto* character = MakeCharacter();
    Virelo::HealthBehavior& h = Health(character);
    HealthChanges::Damage(h, 0.0f);
    HealthChanges::Damage(h, -3.0f);
    // NaN compares false with every number, so a check of the form amount <= 0 alone would let it
    // through.
    HealthChanges::Damage(h, std::numeric_limits<float>::quiet_NaN());
    HealthChanges::SetHealth(h, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(h.CurrentHealth(), 10.0f);
    EXPECT_TRUE(Bar(character).IsHidden());

    // Damage beyond what is left stops at zero: 10 less 25 gives 0, not -15.
    HealthChanges::Damage(h, 25.0f);
    EXPECT_FLOAT_EQ(h.CurrentHealth(), 0.0f);
    EXPECT_TRUE(h.IsDead());

    // An infinite maximum is not kept, and neither is the old 10: the maximum reads 0 afterwards.
    HealthChanges::SetMaxHealth(h, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(h.MaxHealth(), 0.0f);
    character->RestoreHealth();  // a maximum of 0 becomes 1
    EXPECT_FLOAT_EQ(h.MaxHealth(), 1.0f);
    EXPECT_FLOAT_EQ(h.CurrentHealth(), 1.0f);
}

TEST_F(HealthBehaviour, TheBarFadesOutAfterDeathAndFacesTheCamera) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetRotation(Engine::Quaternion::Euler(30.0f, 10.0f, 0.0f));
    auto* character = MakeCharacter();
    Step();
    const glm::quat facing = Bar(character).BarTransform()->rotation();
    // The dot product of two unit quaternions is 1 when they hold the same rotation, so this
    // compares the whole orientation at once.
    EXPECT_NEAR(glm::dot(facing, camera->transform()->rotation()), 1.0f, 1e-4);

    HealthChanges::Damage(Health(character), 4.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Bar(character).healthBarCanvasGroup->alpha, 1.0f);
    // 6 health is left here, so 40 is a killing blow. The bar must then be flagged hidden and its
    // object switched off as well.
    HealthChanges::Damage(Health(character), 40.0f);
    StepSeconds(0.4);
    EXPECT_TRUE(Bar(character).IsHidden());
    EXPECT_FALSE(Bar(character).BarTransform()->gameObject()->activeSelf());
}

TEST_F(HealthBehaviour, AnAnimatedRefreshFadesABarThatIsNotAlwaysVisibleOutWhenFullAndInWhenHurt) {
    auto* character = MakeCharacter();
    Virelo::HealthbarBehaviour& bar = Bar(character);
    HealthChanges::Damage(Health(character), 4.0f);
    StepSeconds(0.4);
    HealthChanges::Heal(Health(character), 4.0f);  // exactly full: the bar stays shown
    bar.RefreshAnimated();
    StepSeconds(0.55);
    // Being hidden and being faded out are separate states: the animated refresh takes the alpha
    // to 0 but leaves the bar unhidden.
    EXPECT_FALSE(bar.IsHidden());
    EXPECT_FLOAT_EQ(bar.healthBarCanvasGroup->alpha, 0.0f);

    HealthChanges::Damage(Health(character), 2.0f);
    bar.RefreshAnimated();
    // 8 of 10 is 0.8. The fill is read before any time passes, so it has to change at once, while
    // the mask is only read after the fade time.
    EXPECT_FLOAT_EQ(bar.healthFillImage->fillAmount, 0.8f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(bar.healthBarCanvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bar.maskFillImage->fillAmount, 0.8f);
}

}  // namespace
}  // namespace GameplayTest
