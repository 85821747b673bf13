/*
 * Takes a snapshot of one transform and applies it to another, for plain and for rect transforms.
 * A plain snapshot has to restore the world placement whatever the new parent is, while a rect
 * snapshot has to restore the layout values under the same parent.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/cached_components/cached_rect_transform.h"
#include "framework/cached_components/cached_transform.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

class CachedTransformsTest : public EngineTest::WorldTest {};

TEST_F(CachedTransformsTest, ATransformSnapshotRestoresTheWorldPlacementUnderAnotherParent) {
    // A turned and shifted parent: a snapshot that copied local values would leave the target 10
    // units off along x and at a yaw of 120 degrees, not 30.
    auto* turned = Engine::GameObject::Create("Turned");
    turned->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    turned->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto* source = Engine::GameObject::Create("Source");
    source->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    source->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    source->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});

    CachedTransform snapshot;
    snapshot.Cache(*source->transform());
    auto* target = Engine::GameObject::Create("Target", turned);
    snapshot.Apply(*target->transform());

    const glm::vec3 position = target->transform()->position();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(position.z, 3.0f, 1e-4f);
    EXPECT_NEAR(target->transform()->eulerAngles().y, 30.0f, 1e-3f);
    // The parent is not scaled, so local and world scale are the same here.
    EXPECT_EQ(target->transform()->localScale(), glm::vec3(2.0f));
}

TEST_F(CachedTransformsTest, ARectSnapshotEndsWithItsOwnAnchoredPositionAndSize) {
    auto* canvas = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Canvas", nullptr);
    auto* canvasRect = static_cast<Engine::RectTransform*>(canvas->transform());
    canvasRect->SetSizeDelta({400.0f, 800.0f});

    auto make = [&](const char* name) {
        auto* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, canvasRect);
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        // The anchors span the parent's full width and lower half, so a size delta is added to the
        // stretched size; this is why a width of -40 makes sense below.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
        return rect;
    };
    Engine::RectTransform* source = make("Source");
    source->SetPivot({0.0f, 1.0f});
    source->SetAnchoredPosition({12.0f, -8.0f});
    source->SetSizeDelta({-40.0f, 30.0f});

    CachedRectTransform snapshot;
    snapshot.Cache(*source);
    Engine::RectTransform* target = make("Target");
    // Starts with the wrong size, and with a pivot and position unlike the source's, so a match
    // has to come from Apply. Pivot, size and position depend on each other, so all are compared
    // once Apply is done.
    target->SetSizeDelta({500.0f, 500.0f});
    snapshot.Apply(*target);

    EXPECT_EQ(target->pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(target->anchoredPosition(), glm::vec2(12.0f, -8.0f));
    EXPECT_EQ(target->sizeDelta(), glm::vec2(-40.0f, 30.0f));
    // By the usual rect rule, the offsets follow from pivot, position and size: the minimum is (12
    // - 0, -8 - 30) = (12, -38) and the maximum (12 - 40, -8) = (-28, -8).
    EXPECT_EQ(target->offsetMin(), source->offsetMin());
    EXPECT_EQ(target->offsetMax(), source->offsetMax());
}

}  // namespace
}  // namespace Virelo
