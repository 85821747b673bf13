/*
 * Checks how local and world values convert through a chain of parents, and how changing a parent
 * affects position, activity and sibling order. Setters on one side are read back through getters
 * on the other, so both directions of the conversion are covered.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;

// Rotation by trigonometric functions leaves rounding errors, so each axis is compared within 1e-4
// rather than exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, WorldValuesFollowRotatedAndScaledParents) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({0, 0, 1});

    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by (10, 0, 0).
    ExpectNear(child->transform()->position(), {12, 0, 0});  // forward of the parent is world right
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 90, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child->transform()->SetPosition({10, 4, 0});
    // The world offset of 4 upwards is divided by the parent's scale of 2; the turn about y leaves
    // it as it is.
    ExpectNear(child->transform()->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOnlyWhenAsked) {
    auto* a = GameObject::Create("A");
    a->transform()->SetPosition({5, 0, 0});
    auto* b = GameObject::Create("B");
    b->transform()->SetPosition({1, 1, 1});

    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 1});
    // Keeping the world position means a new local one: 1 - 5 = -4 on x.
    ExpectNear(b->transform()->localPosition(), {-4, 1, 1});

    b->transform()->SetParent(nullptr, false);
    // With false the local values are kept and read in the new space, so B jumps from (1, 1, 1) to
    // (-4, 1, 1).
    ExpectNear(b->transform()->position(), {-4, 1, 1});

    b->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(a->transform()->Find("B"), b->transform());
    a->transform()->SetParent(b->transform());  // a cycle is refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot parent A under its own child B"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesAndSiblingOrderMoves) {
    auto* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    auto* a = GameObject::Create("A", inactive);
    auto* b = GameObject::Create("B", inactive);
    auto* loose = GameObject::Create("Loose");
    EXPECT_TRUE(loose->activeInHierarchy());
    loose->transform()->SetParent(inactive->transform());
    EXPECT_FALSE(loose->activeInHierarchy());
    EXPECT_TRUE(loose->activeSelf());

    loose->transform()->SetAsFirstSibling();
    EXPECT_EQ(inactive->transform()->GetChild(0), loose->transform());
    // The order is now Loose, A, B; the next call makes it B, Loose, A.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(inactive->transform()->GetChild(0), b->transform());
}

}  // namespace
}  // namespace EngineTest
