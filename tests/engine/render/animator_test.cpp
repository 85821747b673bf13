// The animator as a state holder: typed parameters, triggers, layers and the override clip slot.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::AnimatorParameterType;

// The animator is created by a member initializer, which runs after the WorldTest base is
// constructed, so each test starts with a fresh one.
class AnimatorTest : public WorldTest {
protected:
    Engine::Animator* animator = Engine::GameObject::Create("Runner")->AddComponent<Engine::Animator>();
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndTheTypeOfTheirFirstWrite) {
    animator->SetBool("Running", true);
    animator->SetFloat("Speed", 2.5f);
    animator->SetInteger("Gun", 3);
    animator->SetTrigger("Shoot");
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Gun"), 3);
    EXPECT_TRUE(animator->GetTrigger("Shoot"));
    EXPECT_EQ(animator->ParameterType("Gun"), AnimatorParameterType::Int);
    EXPECT_EQ(animator->parameterCount(), 4);

    // Running was first written as a bool, so the float write is dropped with a warning. The bool
    // keeps its value, and reading it as a float gives 0 rather than a conversion of true.
    animator->SetFloat("Running", 1.0f);
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.0f);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning, "[Animator] Parameter 'Running' is a bool, not a float"));

    // Unknown names read as the default of the asked type. The type is checked last to show that
    // those reads did not create the parameter.
    EXPECT_FALSE(animator->GetBool("Never"));
    EXPECT_EQ(animator->GetInteger("Never"), 0);
    EXPECT_FALSE(animator->ParameterType("Never"));
}

TEST_F(AnimatorTest, TriggersStaySetUntilReset) {
    animator->SetTrigger("Die");
    // No frame consumes the trigger, so code that reads it has to reset it.
    Step(3);
    EXPECT_TRUE(animator->GetTrigger("Die"));
    animator->ResetTrigger("Die");
    EXPECT_FALSE(animator->GetTrigger("Die"));
    animator->ResetTrigger("Hit");  // resetting an unknown trigger makes it, unset
    EXPECT_EQ(animator->ParameterType("Hit"), AnimatorParameterType::Trigger);
    EXPECT_FALSE(animator->GetTrigger("Hit"));
}

TEST_F(AnimatorTest, LayerWeightsByIndexAndByName) {
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerName(0), "Base Layer");

    const int aim = animator->AddLayer("Aim");
    EXPECT_EQ(aim, 1);
    // Adding an existing name returns its index instead of making a second layer.
    EXPECT_EQ(animator->AddLayer("Aim"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Aim"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Wave"), -1);
    // Added layers start at weight 0, unlike the base layer, which starts at 1.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight("Aim"), 0.0f);

    animator->SetLayerWeight("Aim", 0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(aim), 0.75f);
    // Weights are clamped, so 4 becomes 1 without a warning; the count of two below would notice
    // one.
    animator->SetLayerWeight(aim, 4.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight("Aim"), 1.0f);

    // Only layers 0 and 1 exist. Each write to an unknown index or name warns and is ignored, and
    // reading such a layer gives 0.
    animator->SetLayerWeight(7, 0.5f);
    animator->SetLayerWeight("Wave", 0.5f);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 2u);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
}

TEST_F(AnimatorTest, OverrideClipSpeedAndEnabledAreThereToRead) {
    EXPECT_EQ(animator->overrideClip(), "");
    animator->SetOverrideClip("Dance");
    animator->speed = 0.0f;
    // Disabling the animator must not clear the clip or the speed.
    animator->SetEnabled(false);
    EXPECT_EQ(animator->overrideClip(), "Dance");
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace EngineTest
