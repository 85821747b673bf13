/*
 * Checks the vector helpers on hand-sized inputs, such as 3-4-5 triangles, whose answers can be
 * worked out by eye. Exact equality is used where a helper should hand back a given value
 * untouched, and VecNear where arithmetic may round. A few Vec2 calls sit beside their Vec3
 * counterparts to hold both to the same rules. The frame test fixes the sign convention for
 * angles: +90 from forward to right about up.
 */
#include "engine/math/vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>

#include "engine/math/expect_near.h"
#include "engine/math/mathf.h"
#include "engine/math/vec2.h"

namespace Engine {
namespace {

TEST(Vec3, MoveTowardsStepsByTheDistanceWithoutOvershooting) {
    glm::vec3 start(0.0f, 0.0f, 0.0f);
    glm::vec3 target(3.0f, 4.0f, 0.0f);
    // The target is 5 away, so a step of 2.5 covers half of each component.
    EXPECT_TRUE(VecNear(Vec3::MoveTowards(start, target, 2.5f), {1.5f, 2.0f, 0.0f}));
    EXPECT_EQ(Vec3::MoveTowards(start, target, 5.0f), target);
    EXPECT_EQ(Vec3::MoveTowards(start, target, 100.0f), target);
    // The distance is zero here, and dividing by it would give NaN.
    EXPECT_EQ(Vec3::MoveTowards(target, target, 1.0f), target);

    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(Vec2::MoveTowards({0, 0}, {0, 10}, 4.0f), glm::vec2(0, 4), 1e-6f)));
    EXPECT_EQ(Vec2::MoveTowards({0, 0}, {0, 10}, 11.0f), glm::vec2(0, 10));
}

TEST(Vec3, NormalizedLeavesZeroAsZero) {
    EXPECT_EQ(Vec3::Normalized(Vec3::Zero), Vec3::Zero);
    // Very short vectors count as zero, since their direction is mostly rounding noise.
    EXPECT_EQ(Vec3::Normalized({1e-7f, 0.0f, 0.0f}), Vec3::Zero);
    EXPECT_TRUE(VecNear(Vec3::Normalized({0.0f, 3.0f, 4.0f}), {0.0f, 0.6f, 0.8f}));
    EXPECT_EQ(Vec2::Normalized(Vec2::Zero), Vec2::Zero);
    EXPECT_FLOAT_EQ(glm::length(Vec2::Normalized({3.0f, 4.0f})), 1.0f);
}

TEST(Vec3, FrameIsLeftHandedWithYUp) {
    // Operand order matters: swapping the two vectors flips the sign of the result.
    EXPECT_EQ(Vec3::Cross(Vec3::Right, Vec3::Up), Vec3::Forward);
    EXPECT_EQ(Vec3::Cross(Vec3::Up, Vec3::Forward), Vec3::Right);
    // Turning from forward to right about up is a positive (clockwise seen from above) turn.
    EXPECT_FLOAT_EQ(Vec3::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f);
    EXPECT_FLOAT_EQ(Vec3::SignedAngle(Vec3::Forward, Vec3::Left, Vec3::Up), -90.0f);
}

TEST(Vec3, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::Forward, {1.0f, 0.0f, 1.0f}), 45.0f);
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::Up, Vec3::Down), 180.0f);
    // The cosine of 1e-4 radians rounds to 1 in float, so an acos of the dot product would give 0
    // and miss this tolerance.
    EXPECT_NEAR(Vec3::Angle(Vec3::Forward, {0.0f, 1e-4f, 1.0f}), 1e-4f * Mathf::Rad2Deg, 1e-6f);
    EXPECT_EQ(Vec3::Angle(Vec3::Zero, Vec3::Up), 0.0f);

    glm::vec3 v(2.0f, 3.0f, 4.0f);
    // The axis has length 10 and must not scale the result: 3 * 10 / 100 * 10 = 3.
    EXPECT_TRUE(VecNear(Vec3::Project(v, {0.0f, 10.0f, 0.0f}), {0.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(VecNear(Vec3::ProjectOnPlane(v, {0.0f, 10.0f, 0.0f}), {2.0f, 0.0f, 4.0f}));
    EXPECT_EQ(Vec3::Project(v, Vec3::Zero), Vec3::Zero);
    EXPECT_EQ(Vec3::Scale(v, {2.0f, 0.5f, -1.0f}), glm::vec3(4.0f, 1.5f, -4.0f));
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vec3, SlerpTurnsTheDirectionAndBlendsTheLength) {
    float half = std::sqrt(0.5f);
    // Lengths 2 and 4 blend to 3 while the direction turns 45 degrees, so the two are interpolated
    // separately.
    EXPECT_TRUE(VecNear(Vec3::Slerp(Vec3::Forward * 2.0f, Vec3::Right * 4.0f, 0.5f),
                        glm::vec3(half, 0, half) * 3.0f));
    // The factor is clamped to 1, so the turn stops at the end vector.
    EXPECT_TRUE(VecNear(Vec3::Slerp(Vec3::Forward, Vec3::Right, 2.0f), Vec3::Right));

    // Opposite vectors still swing through a perpendicular direction rather than through zero.
    glm::vec3 middle = Vec3::Slerp(Vec3::Forward, Vec3::Back, 0.5f);
    EXPECT_NEAR(glm::length(middle), 1.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Dot(middle, Vec3::Forward), 0.0f, 1e-5f);
    EXPECT_TRUE(VecNear(Vec3::Lerp(Vec3::Zero, Vec3::One, 3.0f), Vec3::One));
}

}  // namespace
}  // namespace Engine
