// The two bounce components on one transform, with curves that rise from 1 to 2 and fall back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/animation_curve.h"
#include "framework/tween/tween_test.h"
#include "framework/tween_behaviours/juicy_bounce.h"
#include "framework/tween_behaviours/simple_bounce.h"

namespace FrameworkTest {
namespace {

using Virelo::JuicyBounce;
using Virelo::SimpleBounce;

// 1 at the ends, 2 half way, flat at each key: symmetric, so a height is met once on each side.
Engine::AnimationCurve Hump() {
    return Engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
}

class BounceTest : public TweenTest {
protected:
    // Serves both components because they share these field names and Init. The bounce sits on the
    // same object whose transform it scales.
    template <typename Bounce>
    Bounce* Make() {
        target_ = Engine::GameObject::Create("Button")->transform();
        auto* bounce = target_->gameObject()->AddComponent<Bounce>();
        // With a duration of 1 the deltas given to StepBucket read directly as times on the
        // curves.
        bounce->bounceDuration = 1.0f;
        bounce->bounceScaleX = Hump();
        bounce->bounceScaleY = Hump();
        bounce->bounceScaleZ = Engine::AnimationCurve::Constant(0, 1, 1);
        bounce->Init(target_);
        return bounce;
    }

    Engine::Transform* target_ = nullptr;
};

TEST_F(BounceTest, AJuicyBounceFollowsItsCurvesAndAnEndedBounceResetsTheExponent) {
    JuicyBounce* bounce = Make<JuicyBounce>();
    bounce->Bounce();
    StepBucket(0.5f);
    // A first bounce has exponent 1, so the scale is the curve's own height, 2 at half way.
    EXPECT_FLOAT_EQ(target_->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(target_->localScale().z, 1.0f);
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(target_->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(bounce->curveTime(), 0.0f);
    EXPECT_FLOAT_EQ(bounce->exponent(), 1.0f);
}

TEST_F(BounceTest, QuickJuicyBouncesGrowStrongerUpToTheCapAndContinueFromTheCurrentHeight) {
    JuicyBounce* bounce = Make<JuicyBounce>();
    bounce->Bounce();
    StepBucket(0.8f);  // on the way down, at the height the curve also has at 0.2
    bounce->Bounce();
    EXPECT_FLOAT_EQ(bounce->exponent(), 1.05f);
    EXPECT_NEAR(bounce->bounceCase().state(), 0.0f, 1e-6f);
    // A step of 0 runs the new case without moving it on, so the time read next is where it
    // starts: near 0.2, neither 0 nor the 0.8 it was cut off at.
    StepBucket(0.0f);
    EXPECT_NEAR(bounce->curveTime(), 0.2f, 0.011f) << "the earliest time at that height";
    bounce->Bounce();
    EXPECT_FLOAT_EQ(bounce->exponent(), 1.10f);

    bounce->maxBounceDepth = 1.12f;
    // Each earlier bounce added 0.05, so this one would reach 1.15 without the cap.
    bounce->Bounce();
    EXPECT_FLOAT_EQ(bounce->exponent(), 1.12f) << "held at the cap";
    StepBucket(0.3f);
    const float height = Hump().Evaluate(bounce->curveTime());
    // The exponent is a power on the height: 1 stays 1 whatever the exponent, while the top of 2
    // would become about 2.17 at 1.12.
    EXPECT_NEAR(target_->localScale().x, std::pow(height, 1.12f), 1e-4f);

    bounce->Stop();
    EXPECT_FALSE(bounce->bounceCase());
    EXPECT_FLOAT_EQ(bounce->exponent(), 1.0f);
}

TEST_F(BounceTest, TheCurveSearchEndsWithTheClosestTimeWhenNoTimeHasTheHeight) {
    JuicyBounce* bounce = Make<JuicyBounce>();
    // A curve that goes on rising after 1: the height at 1.5 is met nowhere in the range searched.
    bounce->bounceScaleY = Engine::AnimationCurve::Linear(0, 0, 2, 10);
    // Evaluate sets the height that the search then looks for. Here it is 7.5, while the line
    // reaches no more than 5 up to time 1, so 1 is the closest.
    bounce->Evaluate(1.5f);
    EXPECT_FLOAT_EQ(bounce->FindCurveTime(0), 1.0f);
}

TEST_F(BounceTest, BouncingBeforeInitIsRefused) {
    // Built without Make, which would call Init and give the bounce its target.
    auto* bounce = Engine::GameObject::Create("Loose")->AddComponent<JuicyBounce>();
    bounce->Bounce();
    EXPECT_FALSE(bounce->bounceCase());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[JuicyBounce]"));
}

TEST_F(BounceTest, ANewSimpleBounceReplacesTheRunningOneFromTheStart) {
    SimpleBounce* bounce = Make<SimpleBounce>();
    int first = 0;
    int second = 0;
    bounce->Bounce([&] { ++first; });
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(target_->localScale().x, 2.0f);
    // The replaced bounce is dropped without its callback, so first stays 0. Unlike JuicyBounce,
    // this one does not pick up from the current height.
    bounce->Bounce([&] { ++second; });
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(target_->localScale().x, Hump().Evaluate(0.25f)) << "from the start of the curves";
    // This takes the bounce to 1.25, past its duration, yet the scale settles on the curve's end
    // of 1.
    StepBucket(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(target_->localScale().x, 1.0f);

    bounce->Bounce([&] { ++second; });
    bounce->Stop();
    StepBucket(1.0f);
    EXPECT_EQ(second, 1) << "a stopped bounce never ends";
}

}  // namespace
}  // namespace FrameworkTest
