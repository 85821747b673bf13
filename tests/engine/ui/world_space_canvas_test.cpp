// World-space canvases (health bars, gate values) are drawn and hit through the main camera, follow the
// object they hang on, vanish behind or too near the camera, and clip to their masks as the camera sees them.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

// The mean of the corners matches the projected centre only for a quad at one constant depth, as
// with the bars here, which face the camera squarely. On a tilted quad perspective would shift it.
glm::vec2 Centre(const UiQuad& quad) {
    return (quad.corners[0] + quad.corners[1] + quad.corners[2] + quad.corners[3]) * 0.25f;
}

// Places a camera 10 units in front of a bar that hangs from a plain object. The bar is centred at
// (0, 1, 0) and covers x -1 to 1 and y 0.75 to 1.25 in world units, and its red fill covers it
// completely. Tests move the carrier or the camera and compare the result with the camera's own
// projection.
class WorldSpaceCanvasTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});  // looking along +Z
        camera_ = eye->AddComponent<Camera>();

        carrier_ = GameObject::Create("Enemy");
        GameObject* bar = Make("Bar", carrier_);
        auto* canvas = bar->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        bar->AddComponent<GraphicRaycaster>();
        Rect(bar)->SetSizeDelta({2.0f, 0.5f});  // world units
        Rect(bar)->SetLocalPosition({0.0f, 1.0f, 0.0f});
        fill_ = Make("Fill", bar);
        Rect(fill_)->Stretch();
        fill_->AddComponent<Image>()->color = Color::Red;
        Step();
    }

    // Where the camera shows a world point, in the draw list's pixels (y down).
    glm::vec2 OnScreen(glm::vec3 world) const {
        // The camera's screen points have y up, so y is flipped against the 300-pixel screen
        // height set by the base fixture. The helpers are right only while the screen keeps that
        // height.
        const glm::vec3 p = camera_->WorldToScreenPoint(world);
        return {p.x, 300.0f - p.y};
    }
    // Turns a draw-list point back into the y-up form that Raycast() takes. The flip is its own
    // inverse, so it also undoes OnScreen().
    static glm::vec2 YUp(glm::vec2 drawn) { return {drawn.x, 300.0f - drawn.y}; }

    // Builds into a new list each time, so no quads from an earlier state can be left in the
    // result.
    static UiDrawList Drawn() {
        UiDrawList list;
        UiSystem::BuildDrawList(list);
        return list;
    }

    Camera* camera_ = nullptr;
    GameObject* carrier_ = nullptr;
    GameObject* fill_ = nullptr;
};

// Both points must use the same y direction; a caller passes either two drawn points or converts
// first. The tolerance is in pixels.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(WorldSpaceCanvasTest, IsDrawnWhereTheCameraSeesItAndFollowsWhatItHangsOn) {
    GameObject* overlay = OverlayCanvas("Hud");
    // Sits at the centre of the screen, while the bar is 1 unit above the camera's axis, so the
    // overlay does not take the ray aimed at the bar.
    Panel("Panel", overlay, {10, 10})->AddComponent<Image>()->color = Color::Blue;

    UiDrawList list = Drawn();
    ASSERT_EQ(list.size(), 2u);
    ExpectNear(Centre(list.quads()[0]), OnScreen({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(list.quads()[1].color, Color::Blue) << "screen overlays draw over the world's UI";
    const glm::vec2 at = YUp(Centre(list.quads()[0]));
    const auto hit = UiSystem::Raycast(at);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, fill_);

    // Moving by 3 takes the bar to x 2 to 4, clear of its old range of -1 to 1, so a ray through
    // the old centre must miss it.
    carrier_->transform()->SetPosition({3.0f, 0.0f, 0.0f});  // no frame in between
    list = Drawn();
    ExpectNear(Centre(list.quads()[0]), OnScreen({3.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(UiSystem::Raycast(at).has_value()) << "the old place no longer takes the pointer";
    EXPECT_TRUE(UiSystem::Raycast(YUp(OnScreen({3.0f, 1.0f, 0.0f}))).has_value());
}

TEST_F(WorldSpaceCanvasTest, IsNotShownBehindTooNearOrWithoutTheCamera) {
    // Projected while the camera is still at its starting place, because the loop below moves it.
    const glm::vec2 at = YUp(OnScreen({0.0f, 1.0f, 0.0f}));
    struct Case {
        const char* name;
        glm::vec3 cameraAt;
        float nearPlane;
        bool enabled;
    };
    const Case cases[] = {
        {"in front", {0, 0, -10}, 0.3f, true},
        {"behind the camera", {0, 0, 5}, 0.3f, true},
        {"nearer than the near plane", {0, 0, -10}, 12.0f, true},
        {"no camera", {0, 0, -10}, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Position, near plane and enabled state are all set in each round, so no case inherits a
        // setting from the one before.
        camera_->transform()->SetPosition(c.cameraAt);
        camera_->nearClipPlane = c.nearPlane;
        camera_->SetEnabled(c.enabled);
        // The bar lies at z = 0 and the camera looks along +Z, so a negative camera z puts the bar
        // in front. The near limit of 10 is the distance from z = -10: a plane at 0.3 shows the
        // bar, one at 12 cuts it away.
        const bool shown = c.cameraAt.z < 0.0f && c.nearPlane < 10.0f && c.enabled;
        EXPECT_EQ(Drawn().size(), shown ? 1u : 0u);
        EXPECT_EQ(UiSystem::Raycast(at).has_value(), shown);
    }
}

TEST_F(WorldSpaceCanvasTest, AMaskClipsDrawingAndThePointerToItsOutlineOnTheScreen) {
    // Made under the bar, next to the fill and after it, so its contents draw over the fill but do
    // not belong to it.
    GameObject* window = Make("Window", Rect(fill_)->parent()->gameObject());
    Rect(window)->SetSizeDelta({1.0f, 0.5f});
    window->AddComponent<RectMask>();
    GameObject* wide = Make("Wide", window);
    // Spans x -1.5 to 1.5, wider than both the mask (-0.5 to 0.5) and the fill (-1 to 1), so the
    // mask alone decides where it shows.
    Rect(wide)->SetSizeDelta({3.0f, 0.5f});
    wide->AddComponent<Image>()->color = Color::Green;

    const UiDrawList list = Drawn();
    ASSERT_EQ(list.size(), 2u);
    const UiQuad& clipped = list.quads()[1];
    ASSERT_TRUE(clipped.clip.has_value());
    const glm::vec2 left = OnScreen({-0.5f, 1.25f, 0.0f});  // the mask's top-left, y down
    const glm::vec2 right = OnScreen({0.5f, 0.75f, 0.0f});
    EXPECT_NEAR(clipped.clip->x, left.x, 1.0f);
    EXPECT_NEAR(clipped.clip->x + clipped.clip->width, right.x, 1.0f);
    EXPECT_NEAR(clipped.clip->y, left.y, 1.0f);
    EXPECT_NEAR(clipped.clip->y + clipped.clip->height, right.y, 1.0f);
    EXPECT_FALSE(list.quads()[0].clip.has_value()) << "the fill beside the mask is not clipped";

    const auto inside = UiSystem::Raycast(YUp(OnScreen({0.2f, 1.0f, 0.0f})));
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->gameObject, wide);
    // x = 0.8 is inside the unclipped Wide and inside the fill, but outside the mask. If hits
    // ignored the mask, Wide would be returned here.
    const auto outside = UiSystem::Raycast(YUp(OnScreen({0.8f, 1.0f, 0.0f})));
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->gameObject, fill_) << "past the mask the pointer reaches what lies under it";
}

}  // namespace
}  // namespace EngineTest
