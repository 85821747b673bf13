/*
 * Checks a curve of keys joined by cubic Hermite segments: evaluation inside and outside the keys,
 * and the upkeep of the key list. A key is written as time, value, in tangent and out tangent.
 * Evaluation relies on keys sorted by time with no two at the same time, which is why the
 * constructor sorts and AddKey refuses a time already taken.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

struct CurveCase {
    const char* label;
    AnimationCurve curve;
    float t;
    float expected;
};

TEST(AnimationCurve, EvaluatesInsideAndHoldsEndValuesOutsideTheKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // An empty curve gives 0, and times outside the keys give the nearest end value. For the
    // linear quarter, (1.5 - 1) / 2 = 0.25 of the way from 10 to 20 is 12.5. NaN fails every
    // comparison, so its answer is pinned to the first value. An infinite out tangent makes a
    // step: at 0.9 the curve still holds 1 instead of moving towards 5.
    const CurveCase cases[] = {
        {"empty", AnimationCurve(), 5.0f, 0.0f},
        {"one key before", AnimationCurve({{2.0f, 7.0f, 1.0f, 1.0f}}), -100.0f, 7.0f},
        {"one key after", AnimationCurve({{2.0f, 7.0f, 1.0f, 1.0f}}), 100.0f, 7.0f},
        {"linear start", linear, 1.0f, 10.0f},
        {"linear quarter", linear, 1.5f, 12.5f},
        {"linear middle", linear, 2.0f, 15.0f},
        {"linear end", linear, 3.0f, 20.0f},
        {"linear before", linear, -4.0f, 10.0f},
        {"linear after", linear, 9.0f, 20.0f},
        {"ease middle", ease, 0.5f, 0.5f},
        // Flat tangents: 3s^2 - 2s^3 at s = 0.25.
        {"ease quarter", ease, 0.25f, 0.15625f},
        {"ease three quarters", ease, 0.75f, 0.84375f},
        {"NaN time", linear, NaN, 10.0f},
        {"stepped", AnimationCurve({{0.0f, 1.0f, 0.0f, Inf}, {1.0f, 5.0f, 0.0f, 0.0f}}), 0.9f, 1.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.label;
    }
}

TEST(AnimationCurve, HermiteSegmentFollowsTheTangents) {
    // Tangents of slope 2 on both ends of a segment from 0 to 2 over 1 s: the cubic is exactly 2t.
    const AnimationCurve straight({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}});
    EXPECT_NEAR(straight.Evaluate(0.3f), 0.6f, 1e-5f);
    // A hump: flat values, rising out tangent and falling in tangent; h10 + h11 scaled by dt = 2.
    const AnimationCurve hump({{0.0f, 0.0f, 0.0f, 4.0f}, {2.0f, 0.0f, -4.0f, 0.0f}});
    // At s = 0.5: h10 = 0.125, h11 = -0.125, so 0.125 * 2 * 4 + (-0.125) * 2 * (-4) = 2.
    EXPECT_NEAR(hump.Evaluate(1.0f), 2.0f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesTakenOrInvalidTimes) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when refused. Time 0 goes in front of
    // time 2 and so also gets index 0, time 1 then fits between them at 1, and time 3 is appended
    // at 3.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 3);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(curve.AddKey(NaN, 1.0f), -1);
    EXPECT_EQ(curve.AddKey(Inf, 1.0f), -1);

    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < curve.length(); ++i) {
        EXPECT_FLOAT_EQ(curve.Keys()[static_cast<size_t>(i)].time, static_cast<float>(i));
        // The key at time 1 still holds 10, so the refused key with value 99 did not overwrite it.
        EXPECT_FLOAT_EQ(curve.Keys()[static_cast<size_t>(i)].value, 10.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);

    curve.RemoveKey(0);
    // An index out of range is ignored, so only one of the four keys goes.
    curve.RemoveKey(17);
    EXPECT_EQ(curve.length(), 3);
    // The first key now sits at time 1, and its value is held for earlier times.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 10.0f);
}

TEST(AnimationCurve, ConstructorSortsUnorderedKeys) {
    const AnimationCurve curve({{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    // With slope 1 at both ends the segment is a straight line; unsorted keys would leave no valid
    // segment around 0.5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Engine
