/*
 * Pins down the scalar helpers by feeding them literal inputs, with most of the weight on edges:
 * ties, overflow, NaN, empty ranges and wrap points. Conversions to int run from a table, so one
 * row checks rounding, floor and ceiling of the same value. The other tests call each helper
 * directly and share no state, so they can run in any order. Exact comparison is used for ints and
 * signs, and EXPECT_FLOAT_EQ, which allows 4 units in the last place, for computed floats.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
const float NaN = std::numeric_limits<float>::quiet_NaN();

struct ToIntCase {
    float value;
    int round;
    int floor;
    int ceil;
};

TEST(Mathf, FloatToIntRoundsHalvesToEvenAndSaturatesOutsideTheIntRange) {
    // Columns are value, round, floor, ceil. Ties go to the even neighbour, so 2.5 gives 2 but 3.5
    // gives 4. From 2^31 up the value no longer fits an int, where a plain cast would be
    // undefined, so the limits are expected instead, and 0 for NaN.
    const ToIntCase cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3},
        {-2.6f, -3, -3, -2},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // largest float below 2^31
        {2147483648.0f, IntMax, IntMax, IntMax},
        {-2147483648.0f, IntMin, IntMin, IntMin},
        {1e20f, IntMax, IntMax, IntMax},
        {-1e20f, IntMin, IntMin, IntMin},
        {Mathf::Infinity, IntMax, IntMax, IntMax},
        {-Mathf::Infinity, IntMin, IntMin, IntMin},
        {NaN, 0, 0, 0},
    };
    for (const ToIntCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(Mathf, MoveTowardsStepsWithoutOvershooting) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // Only 0.1 remains, less than the step of 0.25, so the target itself comes back.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, -5.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(-4.5f, -5.0f, 2.0f), -5.0f);
}

TEST(Mathf, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Both ends are equal, which would be 0 / 0; the answer is 0 and not NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    // 0.25 eases to 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, then scales by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(Mathf, WrappingAndAnglesStayInTheirRanges) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1e-6f, 360.0f), 0.0f);  // rounds to 360, which is 0
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 0.0f), 0.0f);
    // The value climbs from 0 to 2 and comes back, so 3 is one unit into the return leg.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Half a turn reads as +180, the closed end of the range.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 1080.0f + 90.0f), 90.0f);
    // The short way is +20, so halfway is 350 + 10. The result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 passes at a million while 0.001 fails at 1, so the tolerance grows with the
    // values.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

}  // namespace
}  // namespace Engine
