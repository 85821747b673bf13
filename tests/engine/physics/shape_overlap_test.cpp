// Exact overlap tests: hand-picked cases where the bounds overlap but the shapes do not, and two randomised
// comparisons against slow references that share no code with the tests under check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "engine/math/quaternion.h"
#include "engine/physics/closest_points.h"
#include "engine/physics/shape_overlap.h"

namespace EngineTest {
namespace {

using Engine::ColliderShapeKind;
using Engine::LocalShape;
using Engine::Pose;
using Engine::WorldShape;

LocalShape Box(glm::vec3 size = glm::vec3(1.0f)) {
    LocalShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.size = size;
    return shape;
}
LocalShape Sphere(float radius) {
    LocalShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.radius = radius;
    return shape;
}
LocalShape Capsule(float radius, float height, int direction) {
    LocalShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}
Pose At(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f)) {
    return Pose{position, Engine::Quaternion::Euler(eulerDegrees), scale};
}

struct OverlapCase {
    const char* name;
    LocalShape a;
    Pose poseA;
    LocalShape b;
    Pose poseB;
    bool overlap;
};

class ShapeOverlapCases : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlapCases, MatchesTheGeometry) {
    const OverlapCase& c = GetParam();
    const WorldShape a = WorldShape::From(c.a, c.poseA);
    const WorldShape b = WorldShape::From(c.b, c.poseB);
    EXPECT_EQ(Engine::ShapesOverlap(a, b), c.overlap);
    EXPECT_EQ(Engine::ShapesOverlap(b, a), c.overlap) << "order must not matter";
    // Every case keeps overlapping bounds, so the exact test is what decides.
    EXPECT_TRUE(a.Bounds().Overlaps(b.Bounds()));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOverlapCases,
    ::testing::Values(
        OverlapCase{"AlignedBoxesOverlap", Box(), At({0, 0, 0}), Box(), At({0.9f, 0.9f, 0}), true},
        OverlapCase{"AlignedBoxesTouchingFacesDoNot", Box(), At({0, 0, 0}), Box(), At({1, 0, 0}), false},
        // B turned 45 degrees about y, off A's corner: its bounds reach A, its faces do not.
        OverlapCase{"RotatedBoxOffACornerIsSeparated", Box(), At({0, 0, 0}), Box(),
                    At({1.2f, 0, 1.2f}, {0, 45, 0}), false},
        OverlapCase{"RotatedBoxIntoACornerOverlaps", Box(), At({0, 0, 0}), Box(),
                    At({0.8f, 0, 0.8f}, {0, 45, 0}), true},
        OverlapCase{"TiltedThinPlankAboveABox", Box(), At({0, 0, 0}), Box({3, 0.1f, 0.1f}),
                    At({0, 0.75f, 0}, {0, 0, 20}), false},
        // Corner (0.5, 0.5, 0.5): 0.52 away from (0.8, 0.8, 0.8), 0.43 from (0.75, ...).
        OverlapCase{"SphereNearABoxCornerDoesNotTouch", Box(), At({0, 0, 0}), Sphere(0.5f),
                    At({0.8f, 0.8f, 0.8f}), false},
        OverlapCase{"SphereInsideABoxCornerRegion", Box(), At({0, 0, 0}), Sphere(0.5f),
                    At({0.75f, 0.75f, 0.75f}), true},
        OverlapCase{"SphereNearARotatedBoxFace", Box(), At({0, 0, 0}, {0, 45, 0}), Sphere(0.2f),
                    At({0.53f, 0, 0.53f}), false},
        OverlapCase{"SpheresApart", Sphere(0.5f), At({0, 0, 0}), Sphere(0.5f), At({0.6f, 0.6f, 0.6f}), false},
        OverlapCase{"SpheresOverlap", Sphere(0.5f), At({0, 0, 0}), Sphere(0.5f), At({0.5f, 0.5f, 0.5f}),
                    true},
        // Vertical capsule: caps centred at y = +-0.5.
        OverlapCase{"SphereAboveACapsuleCap", Capsule(0.5f, 2, 1), At({0, 0, 0}), Sphere(0.5f),
                    At({0.5f, 1.4f, 0}), false},
        OverlapCase{"SphereOnACapsuleCap", Capsule(0.5f, 2, 1), At({0, 0, 0}), Sphere(0.5f), At({0, 1.4f, 0}),
                    true},
        // Parallel along x, 1.06 and then 0.92 apart.
        OverlapCase{"ParallelCapsulesDiagonallyApart", Capsule(0.5f, 3, 0), At({0, 0, 0}),
                    Capsule(0.5f, 3, 0), At({0.5f, 0.75f, 0.75f}), false},
        OverlapCase{"ParallelCapsulesTouch", Capsule(0.5f, 3, 0), At({0, 0, 0}), Capsule(0.5f, 3, 0),
                    At({0.5f, 0.65f, 0.65f}), true},
        OverlapCase{"CrossedCapsulesTouch", Capsule(0.5f, 3, 0), At({0, 0, 0}), Capsule(0.5f, 3, 2),
                    At({0, 0.95f, 0}), true},
        // A thin post beside a box edge: 0.212 from the edge with radius 0.2, then 0.141.
        OverlapCase{"CapsuleBesideABoxEdge", Box(), At({0, 0, 0}), Capsule(0.2f, 3, 1), At({0.65f, 0, 0.65f}),
                    false},
        OverlapCase{"CapsuleGrazingABoxEdge", Box(), At({0, 0, 0}), Capsule(0.2f, 3, 1), At({0.6f, 0, 0.6f}),
                    true},
        // A long pole tilted over the box's top edge: 0.205 from it at 20 degrees, 0.041 at 35.
        OverlapCase{"CapsuleTiltedOverABox", Box(), At({0, 0, 0}), Capsule(0.1f, 4, 0),
                    At({0, 0.9f, 0}, {0, 0, 20}), false},
        OverlapCase{"CapsuleTiltedIntoABox", Box(), At({0, 0, 0}), Capsule(0.1f, 4, 0),
                    At({0, 0.9f, 0}, {0, 0, 35}), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeScale, FollowsTheUsualEngineRules) {
    const Pose scaled = At({0, 0, 0}, {0, 0, 0}, {2, -3, 0.5f});
    const WorldShape box = WorldShape::From(Box({1, 2, 3}), scaled);
    EXPECT_EQ(box.halfExtents, glm::vec3(1, 3, 0.75f));
    EXPECT_FLOAT_EQ(WorldShape::From(Sphere(0.5f), scaled).radius, 1.5f);
    // Along x: radius by max(|-3|, 0.5), height 4 * 2; along z: radius by max(2, 3), height 4 * 0.5.
    const WorldShape alongX = WorldShape::From(Capsule(0.5f, 4, 0), scaled);
    EXPECT_FLOAT_EQ(alongX.radius, 1.5f);
    EXPECT_FLOAT_EQ(alongX.halfLength, 4.0f - 1.5f);
    const WorldShape alongZ = WorldShape::From(Capsule(0.5f, 4, 2), scaled);
    EXPECT_FLOAT_EQ(alongZ.radius, 1.5f);
    EXPECT_FLOAT_EQ(alongZ.halfLength, 0.0f) << "shorter than its caps: a sphere";
}

// ------------------------------------------------------------------------------ randomised references

float Uniform(std::mt19937& random, float low, float high) {
    return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
}

WorldShape RandomBox(std::mt19937& random) {
    const glm::quat rotation = glm::normalize(glm::quat(Uniform(random, -1, 1), Uniform(random, -1, 1),
                                                        Uniform(random, -1, 1), Uniform(random, -1, 1)));
    const glm::vec3 size(Uniform(random, 0.2f, 2), Uniform(random, 0.2f, 2), Uniform(random, 0.2f, 2));
    const glm::vec3 center(Uniform(random, -1.5f, 1.5f), Uniform(random, -1.5f, 1.5f),
                           Uniform(random, -1.5f, 1.5f));
    return WorldShape::From(Box(size), Pose{center, rotation, glm::vec3(1.0f)});
}

// Whether the boxes, each grown by margin, share a point: some vertex of the intersection of their twelve
// half-spaces (three planes at a time) satisfies all of them.
bool BoxesMeet(const WorldShape& a, const WorldShape& b, float margin) {
    std::array<glm::vec3, 12> normals;
    std::array<float, 12> limits;
    int n = 0;
    for (const WorldShape* box : {&a, &b}) {
        for (int i = 0; i < 3; ++i) {
            for (const float side : {1.0f, -1.0f}) {
                normals[n] = box->axes[i] * side;
                limits[n] = glm::dot(normals[n], box->center) + box->halfExtents[i] + margin;
                ++n;
            }
        }
    }
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) {
            for (int k = j + 1; k < 12; ++k) {
                const glm::mat3 rows = glm::transpose(glm::mat3(normals[i], normals[j], normals[k]));
                if (std::abs(glm::determinant(rows)) < 1e-6f) continue;
                const glm::vec3 point = glm::inverse(rows) * glm::vec3(limits[i], limits[j], limits[k]);
                bool inside = true;
                for (int m = 0; m < 12 && inside; ++m)
                    inside = glm::dot(normals[m], point) <= limits[m] + 1e-4f;
                if (inside) return true;
            }
        }
    }
    return false;
}

TEST(OrientedBoxes, SeparatingAxisTestAgreesWithVertexEnumeration) {
    std::mt19937 random(12345);
    int overlapping = 0;
    int separated = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const WorldShape a = RandomBox(random);
        const WorldShape b = RandomBox(random);
        const bool grown = BoxesMeet(a, b, 1e-3f);
        if (grown != BoxesMeet(a, b, -1e-3f)) continue;  // too close to call
        ASSERT_EQ(Engine::ShapesOverlap(a, b), grown) << "trial " << trial;
        (grown ? overlapping : separated) += 1;
    }
    // Both outcomes must have been exercised for the comparison to mean anything.
    EXPECT_GT(overlapping, 200);
    EXPECT_GT(separated, 200);
}

TEST(SegmentBox, ExactDistanceAgreesWithConvexMinimisation) {
    std::mt19937 random(777);
    for (int trial = 0; trial < 2000; ++trial) {
        const glm::vec3 e(Uniform(random, 0.1f, 1), Uniform(random, 0.1f, 1), Uniform(random, 0.1f, 1));
        const glm::vec3 a(Uniform(random, -2, 2), Uniform(random, -2, 2), Uniform(random, -2, 2));
        const glm::vec3 b(Uniform(random, -2, 2), Uniform(random, -2, 2), Uniform(random, -2, 2));
        // Distance to a convex set along a line is convex in t: ternary search finds its minimum.
        const auto at = [&](float t) {
            return std::sqrt(Engine::PointBoxDistanceSquared(a + (b - a) * t, e));
        };
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 0; i < 100; ++i) {
            const float m1 = low + (high - low) / 3.0f;
            const float m2 = high - (high - low) / 3.0f;
            (at(m1) < at(m2) ? high : low) = (at(m1) < at(m2) ? m2 : m1);
        }
        const float reference = at((low + high) * 0.5f);
        const float exact = std::sqrt(Engine::SegmentBoxDistanceSquared(a, b, e));
        ASSERT_NEAR(exact, reference, 1e-4f) << "trial " << trial;
    }
}

}  // namespace
}  // namespace EngineTest
