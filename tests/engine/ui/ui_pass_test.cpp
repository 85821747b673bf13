/*
 * Checks the draw list and the layout that one UI pass produces: colour and alpha, draw order, the
 * placing of children in layout groups, and text that is measured again after a change. Most
 * scenes are settled with Step() and then read through BuildDrawList(), which also lays out
 * pending changes before it emits quads. Counters for rebuilds, measuring and rasterising show
 * that an unchanged screen causes no repeated work.
 */
#include <gtest/gtest.h>

#include "engine/text/text_service.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;
using UiPassTest = UiTest;

TEST_F(UiPassTest, APanelIsDrawnWithItsColourAndTheGroupsAlpha) {
    GameObject* canvas = OverlayCanvas();
    // The centre is at (200 - 150, 150 + 125) = (50, 275) with y up, so the panel spans x 0 to 100
    // and y 250 to 300. In the draw list, where y runs down, that is (0, 0) to (100, 50).
    GameObject* panel = Panel("Panel", canvas, {100, 50}, {-150, 125});  // top-left corner of the screen
    panel->AddComponent<Image>()->color = Color{1.0f, 0.5f, 0.0f, 0.8f};
    // The group sits on the canvas, above the panel, and its alpha multiplies the panel's own: 0.8
    // * 0.5 = 0.4. The colour channels stay as they are.
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* late = Panel("Late", canvas, {10, 10});
    late->AddComponent<Image>()->color = Color::Blue;
    Step();

    UiDrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_EQ(list.size(), 2u);
    const UiQuad& quad = list.quads()[0];
    EXPECT_EQ(quad.corners[0], glm::vec2(0, 0));     // top-left, y down
    EXPECT_EQ(quad.corners[2], glm::vec2(100, 50));  // bottom-right
    EXPECT_FLOAT_EQ(quad.color.g, 0.5f);
    EXPECT_FLOAT_EQ(quad.color.a, 0.4f);
    EXPECT_EQ(list.quads()[1].color.b, 1.0f) << "later siblings draw on top";

    // A higher-ordered canvas draws after, whatever its place in the hierarchy.
    GameObject* top = OverlayCanvas("Top");
    // Placed first among the siblings so that hierarchy order alone would draw it first. Ending up
    // last can then only come from the sorting order.
    top->transform()->SetAsFirstSibling();
    top->GetComponent<Canvas>()->sortingOrder = 5;
    Panel("Overlay", top, {10, 10})->AddComponent<Image>()->color = Color::Green;
    panel->GetComponent<Image>()->SetEnabled(false);  // a disabled graphic is not drawn
    list.Clear();
    UiSystem::BuildDrawList(list);
    // Late and Overlay are left, since the panel's image is disabled.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.quads()[1].color, Color::Green);
}

TEST_F(UiPassTest, VerticalLayoutSkipsInactiveChildrenAndHonoursLayoutElements) {
    GameObject* canvas = OverlayCanvas();
    GameObject* column = Panel("Column", canvas, {200, 300});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    // The first two values narrow the children, 200 - 10 - 10 = 180, and the third pushes them
    // down by 20 from the top.
    layout->padding = {10, 10, 20, 0};
    layout->spacing = 5;
    layout->childForceExpandHeight = false;
    GameObject* a = Panel("A", column, {1, 1});
    a->AddComponent<LayoutElement>()->preferredHeight = 40;
    // If this child were counted, B would sit at least one more spacing of 5 lower, and the
    // preferred height would exceed 125.
    Panel("Gone", column, {1, 1})->SetActive(false);
    GameObject* b = Panel("B", column, {1, 1});
    b->AddComponent<LayoutElement>()->preferredHeight = 60;
    Step();

    EXPECT_EQ(Rect(a)->rect().size(), glm::vec2(180, 40));
    EXPECT_EQ(Rect(b)->rect().size(), glm::vec2(180, 60));
    // Column top is at y 300; A starts below the padding, B below A and the spacing.
    EXPECT_FLOAT_EQ(Rect(a)->cachedCorners()[1].y, 300 - 20);
    EXPECT_FLOAT_EQ(Rect(b)->cachedCorners()[1].y, 300 - 20 - 40 - 5);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + 40 + 5 + 60);

    // Taken after the first layout, so that further frames without a change must leave the count
    // as it is.
    const uint64_t rebuilds = layout->rebuildCount();
    Step(3);
    EXPECT_EQ(layout->rebuildCount(), rebuilds) << "nothing changed";
}

TEST_F(UiPassTest, TextPreferredSizeFollowsTheTextInTheSameFrame) {
    GameObject* canvas = OverlayCanvas();
    GameObject* row = Panel("Row", canvas, {400, 40});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion the label could be given the row's spare width. Without it, its width
    // equals the text's preferred width.
    layout->childForceExpandWidth = false;
    GameObject* label = Panel("Label", row, {1, 1});
    auto* text = label->AddComponent<Text>();
    text->SetText("Hi");
    Step();
    const float shortWidth = text->PreferredWidth();
    EXPECT_GT(shortWidth, 0.0f);
    EXPECT_FLOAT_EQ(Rect(label)->rect().width, shortWidth);

    text->SetText("A much longer label");
    const float longWidth = text->PreferredWidth();  // no frame in between
    EXPECT_GT(longWidth, shortWidth);
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    EXPECT_FLOAT_EQ(Rect(label)->rect().width, longWidth) << "laid out before drawing";

    // Both counts are read after the new text has been measured and drawn once, so the three
    // builds below should reuse that work entirely.
    const uint64_t measured = TextService::MeasureCount();
    const uint64_t rasterised = text->rasterCount();
    for (int i = 0; i < 3; ++i) {
        list.Clear();
        UiSystem::BuildDrawList(list);
    }
    EXPECT_EQ(TextService::MeasureCount(), measured);
    EXPECT_EQ(text->rasterCount(), rasterised);
    // The label is the only graphic in the scene, so disabling it must leave the list empty.
    text->SetEnabled(false);
    list.Clear();
    UiSystem::BuildDrawList(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace EngineTest
