/*
 * Pins the exact output of XoshiroRandom for given seeds, then checks the bounds and the spread of
 * its ranges, unit values and geometric points. The draws of one generator share one state, so the
 * order and number of calls decide what comes next. Every test uses fixed seeds, so the
 * statistical checks give the same result on each run, and changing a seed or adding a draw
 * changes the samples they judge.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "engine/platform/xoshiro_random.h"

namespace Engine {
namespace {

// For 20000 uniform values the mean has a standard deviation of about 0.002, so the 0.01 tolerance
// used below is about five of them.
constexpr int kSamples = 20000;

// Expected values come from an independent reference implementation of splitmix64 + xoshiro128** and the
// multiply-and-reject range mapping; they pin the sequence so saved seeds replay the same everywhere.
TEST(XoshiroRandom, ASeedGivesTheSameSequenceOnEveryMachine) {
    XoshiroRandom random(12345);
    EXPECT_EQ(random.NextBits(), 0x89f4befdu);
    EXPECT_EQ(random.NextBits(), 0x94e95a78u);
    EXPECT_EQ(random.NextBits(), 0x7a8293bcu);
    EXPECT_EQ(random.NextBits(), 0xf0f3ccf8u);

    // Seeding in mid-sequence discards the state left by the four draws above.
    random.Seed(7);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i)
        drawn.push_back(random.Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{41, 36, 69, 83, 48, 24, 77, 7, 10, 38}));
}

TEST(XoshiroRandom, ReseedingRestartsTheSequenceAndOtherSeedsDiffer) {
    XoshiroRandom a(99);
    XoshiroRandom b(99);
    XoshiroRandom c(100);
    std::vector<float> first;
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const float value = a.Value();
        first.push_back(value);
        EXPECT_EQ(value, b.Value());
        EXPECT_EQ(a.Range(-1000, 1000), b.Range(-1000, 1000));
        EXPECT_EQ(a.OnUnitSphere(), b.OnUnitSphere());
        // Adds one for each pair that differs. Generator c draws only Value, so after the first
        // pass it also stands at another point of its sequence than a does.
        differences += value != c.Value();
    }
    EXPECT_GT(differences, 90);

    a.Seed(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Value(), first[static_cast<size_t>(i)]);
        // These results are unused, but the draws must be repeated as in the first loop: they
        // advance the shared state, and without them the second Value would no longer match
        // first[1].
        a.Range(-1000, 1000);
        a.OnUnitSphere();
    }
}

TEST(XoshiroRandom, ValueStaysInTheClosedUnitInterval) {
    XoshiroRandom random(1);
    double sum = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    EXPECT_NEAR(sum / kSamples, 0.5, 0.01);
}

struct IntRangeCase {
    int first;
    int second;
    int lowest;   // smallest value that may come out
    int highest;  // largest value that may come out
};

// Range(-3, -7) keeps -3 and leaves out -7, giving -6 to -3. Equal bounds have no exclusive end to
// honour, so Range(5, 5) gives 5.
TEST(XoshiroRandom, IntRangeKeepsTheFirstBoundInclusiveAndTheSecondExclusive) {
    const IntRangeCase cases[] = {
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {0, 1, 0, 0},
        {5, 5, 5, 5},
        {10, 0, 1, 10},  // reversed: (0, 10]
        {1, 0, 1, 1},
        {-3, -7, -6, -3},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN},
    };
    XoshiroRandom random(3);
    for (const IntRangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.first << ", " << c.second << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.first, c.second);
            ASSERT_GE(value, c.lowest);
            ASSERT_LE(value, c.highest);
            seen.insert(value);
        }
        // Widened before subtracting because the full-range case spans 4294967295 values, which
        // overflows int.
        const int64_t span = static_cast<int64_t>(c.highest) - c.lowest + 1;
        // Only small spans can be covered by 2000 draws. The widest of them here has 10 values,
        // and the chance of missing one is negligible.
        if (span <= 20) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), span) << "every value should turn up";
        }
    }

    // Reversed order must not lose the inclusive end: the example from the interface, seen directly.
    std::set<int> reversed;
    for (int i = 0; i < 2000; ++i)
        reversed.insert(random.Range(10, 0));
    EXPECT_EQ(reversed.count(10), 1u);
    EXPECT_EQ(reversed.count(0), 0u);
}

TEST(XoshiroRandom, IntRangeIsUniform) {
    XoshiroRandom random(4);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i)
        ++counts[random.Range(0, 6)];
    // Each face expects 60000 / 6 = 10000 hits with a standard deviation of about 91, so 400
    // leaves more than four deviations.
    for (const int count : counts)
        EXPECT_NEAR(count, 10000, 400);
}

TEST(XoshiroRandom, FloatRangeIncludesBothBoundsInEitherOrder) {
    XoshiroRandom random(5);
    // The width of -max to max is twice the largest float, so computing b - a directly would give
    // infinity; the isfinite check catches that.
    const float max = std::numeric_limits<float>::max();
    const std::pair<float, float> cases[] = {
        {-2.0f, 3.0f}, {3.0f, -2.0f}, {1.5f, 1.5f}, {-max, max}, {0.0f, 1e-30f}};
    for (const auto& [a, b] : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << a << ", " << b << ")");
        for (int i = 0; i < 2000; ++i) {
            const float value = random.Range(a, b);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, std::min(a, b));
            ASSERT_LE(value, std::max(a, b));
        }
    }
}

TEST(XoshiroRandom, UnitCircleAndSpherePointsHaveTheRightLengthAndSpread) {
    XoshiroRandom random(6);
    int innerDisc = 0;
    int innerBall = 0;
    glm::dvec3 surfaceSum{0.0};
    for (int i = 0; i < kSamples; ++i) {
        const glm::vec2 disc = random.InsideUnitCircle();
        // The small slack allows for rounding in the length itself.
        ASSERT_LE(glm::length(disc), 1.0f + 1e-6f);
        innerDisc += glm::length(disc) < 0.5f;

        const glm::vec3 ball = random.InsideUnitSphere();
        ASSERT_LE(glm::length(ball), 1.0f + 1e-6f);
        innerBall += glm::length(ball) < 0.5f;

        const glm::vec3 surface = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(surface), 1.0f, 1e-5f);
        surfaceSum += glm::dvec3(surface);
    }
    // Uniform over the area / volume: a radius-0.5 disc holds a quarter, a radius-0.5 ball an eighth.
    EXPECT_NEAR(static_cast<double>(innerDisc) / kSamples, 0.25, 0.02);
    EXPECT_NEAR(static_cast<double>(innerBall) / kSamples, 0.125, 0.015);
    // The mean of 20000 independent directions has a typical length of 1 / sqrt(20000), about
    // 0.007, so 0.03 would expose a bias towards one side.
    EXPECT_LT(glm::length(surfaceSum / static_cast<double>(kSamples)), 0.03)
        << "directions should cancel out";
}

}  // namespace
}  // namespace Engine
