/*
 * Evaluates quadratic and cubic Bezier curves at their middle and outside 0 to 1, where clamping
 * returns an end point exactly.
 */
#include <gtest/gtest.h>

#include "framework/curves/bezier.h"

namespace Virelo {
namespace {

TEST(Bezier, FollowsTheControlPointsWithTClamped) {
    const glm::vec3 p0(0.0f), p1(1.0f, 2.0f, 0.0f), p2(2.0f, 0.0f, 0.0f), p3(3.0f, 2.0f, 1.0f);
    // (p0 + 2 p1 + p2) / 4 at the middle: x = (2 + 2) / 4 and y = 4 / 4.
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, 0.5f), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, 3.0f), p2);
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, -1.0f), p0);
    // (p0 + 3 p1 + 3 p2 + p3) / 8 at the middle.
    EXPECT_EQ(Bezier::Cubic(p0, p1, p2, p3, 0.5f), glm::vec3(1.5f, 1.0f, 0.125f));
    EXPECT_EQ(Bezier::Cubic(p0, p1, p2, p3, 2.0f), p3);
}

}  // namespace
}  // namespace Virelo
