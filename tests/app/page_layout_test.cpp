// The pages keep their order on every screen shape (tall, reference-shaped and wide): on the main menu the
// game's title stands above the level caption, the two apart and both on the screen; on the in-game page
// the level caption stays clear of the counters and the pause button; the menu's content sits just above
// the test banner, whatever the screen's scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "screen_box.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/widgets/reset_button_handler.h"
#include "screens/widgets/ui_level_number_text.h"

namespace Virelo {
namespace {

struct Screen {
    int width;
    int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

class PageLayoutTest : public GameStartTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        tw().platform().screen->SetSize(GetParam().width, GetParam().height);
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        PassTheLoginPanel();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
        Engine::UiSystem::Refresh();  // the canvas takes the screen's size, as it does when drawn
    }
};

TEST_P(PageLayoutTest, TheTitleStandsAboveTheLevelCaptionApartAndOnTheScreen) {
    const Screen screen = GetParam();

    Engine::GameObject* menu = UIController::FindPage<UIMainMenu>()->gameObject();
    auto* caption = menu->GetComponentInChildren<UILevelNumberText>();
    ASSERT_NE(caption, nullptr);
    const auto texts = menu->GetComponentsInChildren<Engine::Text>();
    const auto title = std::find_if(texts.begin(), texts.end(),
                                    [](const Engine::Text* text) { return text->text() == "KESTRUN"; });
    ASSERT_NE(title, texts.end());

    const Box titleBox = BoxOf(**title);
    const Box captionBox = BoxOf(*caption);
    EXPECT_GE(titleBox.bottom, captionBox.top) << "title " << ::testing::PrintToString(titleBox)
                                               << ", caption " << ::testing::PrintToString(captionBox);
    for (const Box& box : {titleBox, captionBox}) {
        EXPECT_GE(box.left, 0.0f) << ::testing::PrintToString(box);
        EXPECT_GE(box.bottom, 0.0f) << ::testing::PrintToString(box);
        EXPECT_LE(box.right, static_cast<float>(screen.width)) << ::testing::PrintToString(box);
        EXPECT_LE(box.top, static_cast<float>(screen.height)) << ::testing::PrintToString(box);
    }
}

TEST_P(PageLayoutTest, TheInGameCaptionStaysClearOfTheCountersAndThePauseButton) {
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(1.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIGame>());
    Engine::UiSystem::Refresh();

    UIGame* game = UIController::FindPage<UIGame>();
    const Box caption = BoxOf(*game->levelNumberText);
    for (const char* name : {"Coins Panel", "Cash Panel", "Pause Button"}) {
        Engine::Transform* control = game->safeAreaRectTransform->Find(name);
        ASSERT_NE(control, nullptr) << name;
        const Box box = BoxOf(*Engine::RectTransform::Of(control));
        EXPECT_FALSE(Overlap(caption, box)) << name << " " << ::testing::PrintToString(box) << ", caption "
                                            << ::testing::PrintToString(caption);
    }
}

TEST_P(PageLayoutTest, TheMenuContentSitsJustAboveTheBanner) {
    auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
    ASSERT_NE(handler, nullptr);
    Engine::RectTransform* bannerRect = handler->Controller()->bannerRect;
    ASSERT_TRUE(bannerRect->gameObject()->activeInHierarchy());
    const Box banner = BoxOf(*bannerRect);
    // The banner is 84 units of its canvas high and the strip kept for it 90 of the pages' units, both
    // scaled alike from the reference screen: the content starts 6 of those units above the banner.
    const float unit = (banner.top - banner.bottom) / 84.0f;

    UIMainMenu& menu = *UIController::FindPage<UIMainMenu>();
    ASSERT_NE(menu.safeAreaRectTransform.Get(), nullptr);
    const Box content = BoxOf(*menu.safeAreaRectTransform);
    EXPECT_NEAR(content.bottom - banner.top, 6.0f * unit, 0.01f)
        << "content " << ::testing::PrintToString(content) << ", banner " << ::testing::PrintToString(banner);
    auto* reset = menu.gameObject()->GetComponentInChildren<ResetButtonHandler>();
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(Overlap(BoxOf(*reset), banner)) << ::testing::PrintToString(BoxOf(*reset));
}

// As a guest sees the menu (sign-up shown too): no button lies over another, so each takes its own press.
TEST_P(PageLayoutTest, NoMenuButtonCoversAnother) {
    UIMainMenu& menu = *UIController::FindPage<UIMainMenu>();
    const std::vector<Engine::Button*> buttons = menu.gameObject()->GetComponentsInChildren<Engine::Button>();
    ASSERT_GE(buttons.size(), 4u) << "play, reset, settings, logout and sign-up at least";
    for (size_t a = 0; a < buttons.size(); ++a)
        for (size_t b = a + 1; b < buttons.size(); ++b)
            EXPECT_FALSE(Overlap(BoxOf(*buttons[a]), BoxOf(*buttons[b])))
                << buttons[a]->gameObject()->name() << " " << ::testing::PrintToString(BoxOf(*buttons[a]))
                << " and " << buttons[b]->gameObject()->name() << " "
                << ::testing::PrintToString(BoxOf(*buttons[b]));
}

INSTANTIATE_TEST_SUITE_P(Screens, PageLayoutTest,
                         ::testing::Values(Screen{1080, 2400}, Screen{1080, 1920}, Screen{540, 960},
                                           Screen{1280, 720}, Screen{1440, 3200}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Virelo
