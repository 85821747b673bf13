// Scrolling a 300-tall content in a 200 x 100 viewport centred on the 400 x 300 screen: the content's
// anchored y may range over [-100, 100] (top edge at the viewport's top .. bottom edge at its bottom).
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* view = Panel("Viewport", OverlayCanvas(), {200, 100});
        GameObject* content = Panel("Content", view, {200, 300}, {0, -100});
        content->AddComponent<Image>();
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->viewport = Rect(view);
        scroll_->content = Rect(content);
        scroll_->scrollSensitivity = 20.0f;
        Step();
    }
    glm::vec2 ContentAt() { return scroll_->content->anchoredPosition(); }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Input::InjectPointerDown(from);
        Input::InjectPointerMove(to);
        Input::InjectPointerUp(to);
        Step();
    }
    EventSystem* system_ = nullptr;
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, TheWheelScrollsOnTheAllowedAxisAndStopsAtTheEnds) {
    Input::InjectPointerMove({200, 150});
    Input::InjectWheel({0, -1});  // toward the player: later content comes up
    Step();
    EXPECT_EQ(ContentAt(), glm::vec2(0, -80));

    Input::InjectWheel({3, -50});  // far past the bottom; the content is no wider than the viewport
    Step();
    EXPECT_EQ(ContentAt(), glm::vec2(0, 100));
    Input::InjectWheel({0, 50});
    Step();
    EXPECT_EQ(ContentAt(), glm::vec2(0, -100));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinTheBounds) {
    Drag({200, 150}, {200, 190});
    EXPECT_EQ(ContentAt(), glm::vec2(0, -60));
    EXPECT_FALSE(scroll_->dragging());
    Drag({200, 110}, {200, 290});  // 180 up, 20 past the end
    EXPECT_EQ(ContentAt(), glm::vec2(0, 100)) << "clamped at the bottom edge";

    scroll_->vertical = false;
    Drag({200, 150}, {200, 110});
    EXPECT_EQ(ContentAt(), glm::vec2(0, 100));
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsNeitherHitNorDrawnThere) {
    // The content spans y 0 .. 300 on screen; the viewport only 100 .. 200.
    EXPECT_TRUE(UiSystem::Raycast({200, 180}).has_value());
    EXPECT_FALSE(UiSystem::Raycast({200, 40}).has_value());
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_FALSE(list.quads().empty());
    ASSERT_TRUE(list.quads().back().clip.has_value());
    EXPECT_EQ(list.quads().back().clip->height, 100);
}

}  // namespace
}  // namespace EngineTest
