// Colliders follow their object's world transform through its parents, and their setters reach the pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;

class ColliderTest : public ::testing::Test {
protected:
    TestWorld tw{0.02};
    // Counts the trigger contacts found by the latest pass. Moving an object or changing a
    // collider shows up here after the next Step.
    size_t Pairs() { return tw.world().System<Engine::PhysicsWorld>().ContactPairCount(); }
};

// Checks the bounds first, then uses a small probe to show that the trigger pass works with the
// same turned and scaled box.
TEST_F(ColliderTest, ShapeFollowsTheObjectThroughARotatedScaledParent) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
    parent->transform()->SetLocalScale(glm::vec3(2.0f));
    auto* child = GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({1, 0, 0});
    // The child sits at (10, 0, -2) in the world, and the centre offset of 0.5 along z is doubled
    // and turned onto x, giving a box centre of (11, 0, -2).
    auto* box = child->AddComponent<Engine::BoxCollider>(glm::vec3(1, 1, 3), glm::vec3(0, 0, 0.5f));

    // The long local z edge turns onto world x, doubled: 6 long, 2 across.
    const Engine::Aabb bounds = box->bounds();
    const glm::vec3 center = child->transform()->TransformPoint(box->center());
    EXPECT_NEAR(glm::distance(bounds.Center(), center), 0.0f, 1e-5f);
    const glm::vec3 size = bounds.max - bounds.min;
    EXPECT_NEAR(size.x, 6.0f, 1e-5f);
    EXPECT_NEAR(size.y, 2.0f, 1e-5f);
    EXPECT_NEAR(size.z, 2.0f, 1e-5f);

    auto* probe = GameObject::Create("Probe");
    probe->AddComponent<Engine::SphereCollider>(0.1f)->SetIsTrigger(true);
    // The box reaches 3 from its centre along x, so a probe at 2.8 is inside. Without the parent's
    // scale it would reach only 1.5.
    probe->transform()->SetPosition(center + glm::vec3(2.8f, 0, 0));
    tw.Step();
    EXPECT_EQ(Pairs(), 1u);
    // Along z the box reaches 1 and the probe adds 0.1, so 1.2 is just clear.
    probe->transform()->SetPosition(center + glm::vec3(0, 0, 1.2f));
    tw.Step();
    EXPECT_EQ(Pairs(), 0u);
}

TEST_F(ColliderTest, SettersReachTheNextPass) {
    auto* gate = GameObject::Create("Gate");
    auto* trigger = gate->AddComponent<Engine::CapsuleCollider>(0.5f, 4.0f, 0);  // along x, reaching x = 2
    trigger->SetIsTrigger(true);
    auto* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({3, 0, 0});
    // A box with default size is one unit wide, so its near face is at 2.5, short of the capsule's
    // end at 2.
    auto* box = crate->AddComponent<Engine::BoxCollider>();
    tw.Step();
    EXPECT_EQ(Pairs(), 0u);

    // Half of 2.2 is 1.1, which brings the near face to 1.9, past the capsule's end.
    box->SetSize(glm::vec3(2.2f));
    tw.Step();
    EXPECT_EQ(Pairs(), 1u);
    // Upright, the capsule reaches only its radius of 0.5 along x.
    trigger->SetDirection(1);  // now upright
    tw.Step();
    EXPECT_EQ(Pairs(), 0u);
    // Moves the shape but not the object; around x = 2 it overlaps the box again.
    trigger->SetCenter({2, 0, 0});
    tw.Step();
    EXPECT_EQ(Pairs(), 1u);
    trigger->SetIsTrigger(false);
    tw.Step();
    EXPECT_EQ(Pairs(), 0u) << "two solid colliders make no trigger contact";

    // Axes are 0 to 2. A bad value is logged and the previous direction stays.
    trigger->SetDirection(3);
    EXPECT_EQ(trigger->direction(), 1);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "[CapsuleCollider] Direction 3 is not an axis"));
}

TEST_F(ColliderTest, ANonFiniteTransformTakesTheColliderOutUntilItIsFiniteAgain) {
    auto* trigger = GameObject::Create("Trigger");
    trigger->AddComponent<Engine::SphereCollider>(1.0f)->SetIsTrigger(true);
    auto* crate = GameObject::Create("Crate");
    crate->AddComponent<Engine::BoxCollider>();
    auto* other = GameObject::Create("Other");
    other->transform()->SetPosition({0.5f, 0, 0});
    other->AddComponent<Engine::BoxCollider>();
    tw.Step();
    // The trigger touches both boxes. The boxes overlap each other too, but two solids add no
    // pair.
    EXPECT_EQ(Pairs(), 2u);

    // Only the pair with the crate goes; the trigger and the other box must keep theirs.
    crate->transform()->SetPosition({std::nanf(""), 0, 0});
    tw.Step();
    EXPECT_EQ(Pairs(), 1u);
    // The ray runs through the crate's old place, so a stale shape left in the queries could be
    // reported here.
    EXPECT_FALSE(Engine::Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 100.0f)->collider->gameObject() == crate);
    // The collider returns by itself once the position is finite, with no need to add it again.
    crate->transform()->SetPosition({0, 0, 0});
    tw.Step();
    EXPECT_EQ(Pairs(), 2u);
}

}  // namespace
}  // namespace EngineTest
