// The pager moves its rectangle one page difference per step and stays within pages 1..maxPages.
#include "screens/widgets/swipe_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace {

using SwipeControllerTest = EngineTest::WorldTest;

// The rectangle starts away from the origin, at (10, 20), so a pager that set absolute positions
// instead of adding the difference would be caught.
TEST_F(SwipeControllerTest, StepsMoveThePageAndStopAtTheFirstAndTheLastPage) {
    Engine::GameObject* object =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Pages", nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetAnchoredPosition({10.0f, 20.0f});
    auto* pager = object->AddComponent<Virelo::SwipeController>();
    pager->levelPage = Engine::Ref<Engine::RectTransform>(object, rect);
    pager->maxPages = 3;
    pager->pageDifference = {-100.0f, 5.0f, 0.0f};
    // The fields are set before this first frame, so the pager already has its rectangle and
    // limits when it starts.
    Step();

    pager->Previous();
    EXPECT_EQ(pager->currentPage, 1) << "no page before the first";
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10.0f, 20.0f));
    pager->Next();
    pager->Next();
    EXPECT_EQ(pager->currentPage, 3);
    // Two steps of (-100, 5) from (10, 20) give 10 - 200 = -190 and 20 + 10 = 30.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-190.0f, 30.0f));
    pager->Next();
    EXPECT_EQ(pager->currentPage, 3) << "no page after the last";
    // The position is checked along with the number, since a refused step must move neither.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-190.0f, 30.0f));
    pager->Previous();
    EXPECT_EQ(pager->currentPage, 2);
    // Going back subtracts the same difference: -190 + 100 = -90 and 30 - 5 = 25.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-90.0f, 25.0f));
}

}  // namespace
