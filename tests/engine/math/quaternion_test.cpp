/*
 * Checks rotations mainly by what they do to the frame's axes, or by the angle between two
 * rotations, because a quaternion and its negation turn vectors alike and comparing components
 * would reject equal results. The first tests fix the meaning and order of Euler angles. Later
 * ones build on Euler to state expected results for look, interpolation and axis-angle calls, so a
 * break in Euler shows up across the file. Angles are in degrees throughout.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/expect_near.h"
#include "engine/math/mathf.h"

namespace Engine {
namespace {

TEST(Quaternion, EulerFollowsTheStandardRotationsInTheGameFrame) {
    EXPECT_TRUE(VecNear(Quaternion::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right));
    EXPECT_TRUE(VecNear(Quaternion::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down));
    EXPECT_TRUE(VecNear(Quaternion::Euler(0, 0, 90) * Vec3::Right, Vec3::Up));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    glm::quat combined = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts on a vector first, so this product turns by z, then x, then y.
    glm::quat stepwise =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_TRUE(SameRotation(combined, stepwise, 1e-3f));
    // Z first rolls right onto up, then X pitches up onto forward (X first would leave up).
    EXPECT_TRUE(VecNear(Quaternion::Euler(90, 0, 90) * Vec3::Right, Vec3::Forward));
}

// The angles read back can differ from those put in, since several triples describe one rotation.
struct EulerCase {
    glm::vec3 input;
    glm::vec3 readBack;
};

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    // Angles wrap by whole turns, so -450 reads back as 270. Past the pole, x = 120 becomes 180 -
    // 120 = 60 with y and z each moved by 180. At x = 90 with y = 30 and z = 20, only 30 - 20 = 10
    // is left, reported in y.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 300}, {10, 200, 300}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{370, -30, 720}, {10, 330, 0}},
        {{0, -90, -450}, {0, 270, 270}},
        {{45, -720, 361}, {45, 0, 1}},
        {{89, 10, 20}, {89, 10, 20}},
        // Pitching past the pole is the same as turning round and rolling over.
        {{120, 0, 0}, {60, 180, 180}},
        {{-100, 30, 0}, {280, 210, 180}},
        // Gimbal lock: only y - z (at +90) or y + z (at -90) survives; z reads back 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        glm::vec3 angles = Quaternion::EulerAngles(Quaternion::Euler(c.input));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            // 360 itself is excluded; a tiny negative angle that rounds up to it has to come back
            // as 0.
            EXPECT_LT(angles[i], 360.0f);
            // Goes through DeltaAngle so that 359.999 counts as close to 0 instead of a full turn
            // away.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[i], c.readBack[i]), 0.0f, 2e-3f)
                << "axis " << i << ": " << angles[i];
        }
        // Checks the rotation as well as the angles, which would expose a table row whose expected
        // triple was wrong.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input)));
    }
}

TEST(Quaternion, EulerAnglesNearTheGimbalPoleStillRebuildTheRotation) {
    // Just off the pole y and z are badly conditioned, so only the rebuilt rotation is compared,
    // with a looser 0.05 degrees. 90.001 approaches from the far side.
    for (float x : {89.9f, 89.99f, 89.999f, 90.001f, -89.99f}) {
        SCOPED_TRACE(x);
        glm::quat q = Quaternion::Euler(x, 25.0f, 70.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(Quaternion::EulerAngles(q)), q, 0.05f));
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpInThePlane) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3::Right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3::Back), Quaternion::Euler(0, 180, 0)));
    // A zero vector has no direction, so identity is expected in place of NaN.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3::Zero), Quaternion::Identity));

    // Not unit length, so the call has to normalize it.
    glm::vec3 forward(1.0f, 2.0f, 3.0f);
    glm::quat look = Quaternion::LookRotation(forward);
    EXPECT_TRUE(VecNear(look * Vec3::Forward, glm::normalize(forward)));
    EXPECT_NEAR(glm::dot(look * Vec3::Right, Vec3::Up), 0.0f, 1e-5f);  // no roll
    // The line above would also hold upside down; a positive dot rules that out.
    EXPECT_GT(glm::dot(look * Vec3::Up, Vec3::Up), 0.0f);

    // This up is already perpendicular to forward, so it should be matched exactly once
    // normalized.
    glm::quat rolled = Quaternion::LookRotation(Vec3::Forward, {1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(VecNear(rolled * Vec3::Up, glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f))));

    // Looking straight along up cannot honour up; it still faces the right way.
    EXPECT_TRUE(VecNear(Quaternion::LookRotation(Vec3::Up) * Vec3::Forward, Vec3::Up));
}

TEST(Quaternion, FromToRotationTakesOneDirectionOntoTheOther) {
    // Opposite directions have a zero cross product and so no unique axis. One of those pairs also
    // lies along the fallback axis, which would fail if that axis were used without a second
    // choice.
    const std::pair<glm::vec3, glm::vec3> cases[] = {
        {Vec3::Forward, Vec3::Right}, {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 5, 0}, {0, -2, 0}},  // opposite
        {Vec3::Right, Vec3::Left},  // opposite along the fallback axis
        {{3, 0, 0}, {1, 0, 0}},     // same direction, different length
    };
    for (const auto& [from, to] : cases) {
        glm::quat q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(VecNear(q * glm::normalize(from), glm::normalize(to)));
        // The rotation must stay unit length even when the inputs are not, or it would scale what
        // it turns.
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vec3::Zero, Vec3::Up), Quaternion::Identity));
}

TEST(Quaternion, InterpolationAndRotateTowards) {
    glm::quat target = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, target), 90.0f, 1e-3f);
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Identity, target, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The clamped form stops at the target for 2.0, while SlerpUnclamped below carries on to 1.5 *
    // 90 = 135 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity, target, 2.0f), target));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity, target, 1.5f),
                             Quaternion::Euler(0, 135, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::Identity, target, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The same rotation stored with the opposite sign still blends the short way.
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::Identity, -target, 0.5f), Quaternion::Euler(0, 45, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity, target, 30.0f),
                             Quaternion::Euler(0, 30, 0)));
    // A limit larger than the 90 degrees left stops at the target, checked with a tight tolerance.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity, target, 500.0f), target, 1e-4f));

    // The cosine of so small a half angle rounds to 1 in float, so an angle taken from acos alone
    // would come out as 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::Euler(0, 0, 0.01f)), 0.01f, 1e-4f);
    EXPECT_TRUE(VecNear(Quaternion::Inverse(target) * (target * Vec3::Up * 2.0f), Vec3::Up * 2.0f));
    // The axis has length 5 and must act like a unit one.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), target));
}

}  // namespace
}  // namespace Engine
