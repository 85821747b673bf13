/*
 * Checks how a RectTransform turns anchors, size, pivot and offsets into a local rect and world
 * corners, and how a CanvasScaler turns the screen size into the canvas size. The tests set
 * properties and read results directly, without running a frame: rect() and GetWorldCorners() are
 * expected to catch up with a changed parent when they are read. The scaler test instead calls
 * UiSystem::Refresh() before it reads canvas values and cached corners. Corners run bottom-left,
 * top-left, top-right, bottom-right, with y up.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;
using RectTransformTest = UiTest;

// Takes a 3D corner against a 2D expectation, so z is left unchecked. The tolerance absorbs float
// error from rotations and scale.
void ExpectNear(glm::vec3 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInItsParent) {
    GameObject* parent = Panel("Parent", nullptr, {200, 100});  // centred on the origin
    GameObject* child = Make("Child", parent);
    RectTransform* rt = Rect(child);
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});  // full width, lower half
    // With stretched anchors the size delta is added to the anchored area: 200 x 50 becomes 180 x
    // 50. The pivot at the lower left then puts the left edge at -100 + 10 = -90 and the right
    // edge at -90 + 180 = 90.
    rt->SetSizeDelta({-20, 0});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetAnchoredPosition({10, 0});

    EXPECT_EQ(rt->rect(), (UiRect{0, 0, 180, 50}));
    const auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {-90, -50});  // bottom-left
    ExpectNear(corners[2], {90, 0});     // top-right

    // The parent grows: the stretched child follows on the next read.
    Rect(parent)->SetSizeDelta({400, 100});
    // 400 - 20 = 380, and the left edge moves to -200 + 10 = -190, with no call on the child in
    // between.
    EXPECT_EQ(rt->rect().width, 380);
    ExpectNear(rt->GetWorldCorners()[0], {-190, -50});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    GameObject* parent = Panel("Parent", nullptr, {200, 100});
    RectTransform* rt = Rect(Make("Child", parent));
    rt->Stretch();
    rt->SetOffsetMin({10, 5});
    rt->SetOffsetMax({-30, 0});
    // 200 - 10 - 30 = 160 wide and 100 - 5 - 0 = 95 high. Setting the max offset second must leave
    // the min corner at (-90, -45).
    EXPECT_EQ(rt->rect().size(), glm::vec2(160, 95));
    ExpectNear(rt->GetWorldCorners()[0], {-90, -45});
    ExpectNear(rt->GetWorldCorners()[2], {70, 50});
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 5));
}

TEST_F(RectTransformTest, RotationAndScaleTurnAroundThePivot) {
    RectTransform* rt = Rect(Panel("Box", nullptr, {100, 50}, {300, 200}));
    // The anchored position places the pivot, so moving the pivot to the lower left puts that
    // corner, not the centre, at (300, 200).
    rt->SetPivot({0.0f, 0.0f});
    rt->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    rt->SetLocalScale({2, 2, 1});
    const auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {300, 200});  // the pivot stays
    ExpectNear(corners[3], {300, 400});  // the bottom edge, 100 long, now points up and doubled
    // The centre lies (50, 25) from the pivot. Scaled it is (100, 50), turned by 90 degrees it is
    // (-50, 100), which gives (250, 300).
    ExpectNear(rt->WorldCenter(), {250, 300});
}

TEST_F(RectTransformTest, ADirectMoveOfTheTransformIsReadBack) {
    RectTransform* rt = Rect(Panel("Icon", nullptr, {10, 10}));
    rt->SetLocalPosition({25, 40, 0});
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(25, 40));
}

TEST_F(RectTransformTest, NothingIsRecomputedWhenNothingChanged) {
    GameObject* parent = Panel("Parent", nullptr, {200, 100});
    RectTransform* rt = Rect(Panel("Child", parent, {20, 20}));
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});  // follows the parent's width
    // This first read settles the changes made above, so the version taken next is a stable
    // baseline.
    rt->rect();
    const uint64_t version = rt->version();
    rt->rect();
    Rect(parent)->SetAnchoredPosition({5, 5});  // moves the parent, not its rect
    rt->rect();
    EXPECT_EQ(rt->version(), version);
    Rect(parent)->SetSizeDelta({300, 100});
    // The width goes from 200 + 20 = 220 to 300 + 20 = 320, and the version is expected to rise by
    // exactly one for that change.
    rt->rect();
    EXPECT_EQ(rt->version(), version + 1);
}

TEST_F(RectTransformTest, ScalerGivesTheCanvasSizeFromTheScreen) {
    struct Case {
        ScaleMode mode;
        float match;
        glm::vec2 screen;
        float scale;
    };
    const Case cases[] = {
        {ScaleMode::ConstantPixelSize, 0.0f, {400, 300}, 2.0f},    // scaleFactor as given
        {ScaleMode::ScaleWithScreenSize, 0.0f, {400, 300}, 2.0f},  // follows width: 400 / 200
        {ScaleMode::ScaleWithScreenSize, 1.0f, {400, 300}, 1.0f},  // follows height: 300 / 300
        {ScaleMode::ScaleWithScreenSize, 0.5f, {800, 75}, 1.0f},   // 4x wide, 4x shorter: they cancel out
    };
    for (const Case& c : cases) {
        tw().platform().screen->SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject* canvasObject = OverlayCanvas();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->scaleMode = c.mode;
        // Set in each case, though only the constant mode should use it: the height-matching case
        // must still give 300 / 300 = 1, not 2.
        scaler->scaleFactor = 2.0f;
        scaler->referenceResolution = {200, 300};
        scaler->matchWidthOrHeight = c.match;
        UiSystem::Refresh();
        auto* canvas = canvasObject->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.match;
        // The rect is in canvas units, screen pixels divided by the scale: 400 / 2 = 200 in the
        // first case. pixelRect below stays in screen pixels.
        EXPECT_NEAR(Rect(canvasObject)->rect().width, c.screen.x / c.scale, 1e-2f);
        EXPECT_EQ(canvas->pixelRect().size(), c.screen);
        GameObject* child = Panel("Corner", canvasObject, {10, 10});
        Rect(child)->SetAnchors({1, 1}, {1, 1});
        Rect(child)->SetPivot({1, 1});
        UiSystem::Refresh();
        ExpectNear(Rect(child)->cachedCorners()[2], c.screen);  // the top-right corner of the screen
        // Each round makes its own canvas, so the finished one is switched off before the next
        // screen size is set.
        canvasObject->SetActive(false);
    }
}

}  // namespace
}  // namespace EngineTest
