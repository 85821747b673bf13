// Ray queries as a picking camera uses them: nearest hit, masks, triggers, reach, and exact surfaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::Physics;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

template <typename ColliderType, typename... Args>
ColliderType* Place(const std::string& name, glm::vec3 position, int layer, Args... args) {
    auto* object = Engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    return object->AddComponent<ColliderType>(args...);
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RaycastTest : public WorldTest {};

TEST_F(RaycastTest, NearestHitHonoursMaskTriggersAndReach) {
    constexpr int kButtons = 9;
    auto* box = Place<Engine::BoxCollider>("Box", {0, 0, 5}, 0);
    auto* sphere = Place<Engine::SphereCollider>("Sphere", {0, 0, 10}, 0);
    auto* capsule = Place<Engine::CapsuleCollider>("Capsule", {0, 0, 15}, kButtons, 0.5f, 2.0f, 0);
    Place<Engine::BoxCollider>("Hidden", {0, 0, 2}, Physics::kIgnoreRaycastLayer);
    const glm::vec3 origin(0.0f);
    const glm::vec3 forward(0, 0, 2);  // not unit length on purpose

    const auto nearest = Physics::Raycast(origin, forward);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->collider, box);
    EXPECT_FLOAT_EQ(nearest->distance, 4.5f);
    ExpectVec(nearest->point, {0, 0, 4.5f});
    ExpectVec(nearest->normal, {0, 0, -1});

    EXPECT_EQ(Physics::Raycast(origin, forward, 100.0f, 1u << kButtons)->collider, capsule);
    box->SetIsTrigger(true);
    EXPECT_EQ(Physics::Raycast(origin, forward, 100.0f, Physics::kDefaultRaycastLayers, false)->collider,
              sphere);
    EXPECT_FALSE(Physics::Raycast(origin, forward, 4.0f).has_value());
    EXPECT_FALSE(Physics::Raycast(origin, glm::vec3(0.0f)).has_value());

    std::vector<float> distances;
    for (const auto& hit : Physics::RaycastAll(origin, forward, 100.0f, Physics::kAllLayers))
        distances.push_back(hit.distance);
    EXPECT_THAT(distances, Pointwise(FloatNear(1e-4f), std::vector<float>{1.5f, 4.5f, 9.5f, 14.5f}));

    // Moved since the last fixed step: queries see the transform as it is now.
    sphere->transform()->SetPosition({0, 0, 3});
    EXPECT_EQ(Physics::Raycast(origin, forward)->collider, sphere);
}

TEST_F(RaycastTest, ExactSurfacesOfRotatedBoxesCapsulesAndRaysFromInside) {
    // A unit box turned 30 degrees about y, hit from the left: the ray enters through the face whose normal
    // is the box's -x axis, (-cos 30, 0, sin 30), after 5 - 0.5 / cos 30.
    auto* box = Place<Engine::BoxCollider>("Box", {0, 0, 0}, 0);
    box->transform()->SetRotation(Engine::Quaternion::Euler({0, 30, 0}));
    const float cos30 = std::cos(glm::radians(30.0f));
    const auto face = Physics::Raycast({-5, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(face.has_value());
    EXPECT_NEAR(face->distance, 5.0f - 0.5f / cos30, 1e-4f);
    ExpectVec(face->normal, {-cos30, 0, 0.5f});

    // A vertical capsule: its top cap from above, its side from the front, a ray grazing past its cap.
    Place<Engine::CapsuleCollider>("Capsule", {10, 0, 0}, 0, 0.5f, 2.0f, 1);
    const auto cap = Physics::Raycast({10, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(cap.has_value());
    EXPECT_NEAR(cap->distance, 4.0f, 1e-4f);
    ExpectVec(cap->normal, {0, 1, 0});
    const auto side = Physics::Raycast({10, 0.3f, -5}, {0, 0, 1});
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(side->distance, 4.5f, 1e-4f);
    ExpectVec(side->normal, {0, 0, -1});
    EXPECT_FALSE(Physics::Raycast({10.6f, 1.0f, -5}, {0, 0, 1}).has_value());

    // From inside the sphere, the ray passes through it and finds what lies beyond.
    auto* sphere = Place<Engine::SphereCollider>("Sphere", {-5, 0, 0}, 0, 1.0f);
    const auto fromInside = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 10.0f);
    ASSERT_EQ(fromInside.size(), 1u);
    EXPECT_EQ(fromInside[0].collider, box);
    EXPECT_NE(fromInside[0].collider, sphere);
}

}  // namespace
}  // namespace EngineTest
