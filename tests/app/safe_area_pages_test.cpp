// The pages' content in the started game keeps clear of the test banner and of the screen's unsafe edges:
// the menu's buttons stand above the banner and take presses, the content moves back down once forced ads
// are switched off, and a safe area with a notch moves every page's content inside it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "screen_box.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/settings/ui_settings.h"
#include "screens/store/ui_store.h"
#include "screens/widgets/reset_button_handler.h"

namespace Virelo {
namespace {

class SafeAreaPagesTest : public GameStartTest {
protected:
    static Engine::RectTransform* Banner() {
        auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
        AdDummyController* overlay = handler != nullptr ? handler->Controller() : nullptr;
        return overlay != nullptr ? overlay->bannerRect : nullptr;
    }
    static Engine::Button& ResetButton() {
        auto* handler =
            UIController::FindPage<UIMainMenu>()->gameObject()->GetComponentInChildren<ResetButtonHandler>();
        return *handler->GetComponent<Engine::Button>();
    }
};

TEST_F(SafeAreaPagesTest, TheMenuButtonsStandAboveTheTestBannerAndTakePresses) {
    StartAtTheMenu();
    Engine::UiSystem::Refresh();
    Engine::RectTransform* banner = Banner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject()->activeInHierarchy());
    const Box bannerBox = BoxOf(*banner);
    UIMainMenu& menu = *UIController::FindPage<UIMainMenu>();
    for (Engine::Button* button : {menu.playButton.Get(), &ResetButton()}) {
        EXPECT_FALSE(Overlap(BoxOf(*button), bannerBox))
            << button->gameObject()->name() << " " << ::testing::PrintToString(BoxOf(*button)) << ", banner "
            << ::testing::PrintToString(bannerBox);
    }

    Tap(ResetButton());
    EXPECT_TRUE(GameController::Instance()->resetConfirmationPopup->activeSelf())
        << "the press reached the reset button";
}

TEST_F(SafeAreaPagesTest, TheContentMovesBackDownOnceForcedAdsAreSwitchedOff) {
    StartAtTheMenu();
    Engine::UiSystem::Refresh();
    const Box withBanner = BoxOf(ResetButton());
    AdsManager::DisableForcedAd();
    Engine::UiSystem::Refresh();
    const Box without = BoxOf(ResetButton());
    // The reference-shaped screen draws the pages' units as pixels.
    EXPECT_FLOAT_EQ(withBanner.bottom - without.bottom, 90.0f);
    EXPECT_FALSE(Banner()->gameObject()->activeInHierarchy());
    Tap(ResetButton());
    EXPECT_TRUE(GameController::Instance()->resetConfirmationPopup->activeSelf());
}

// The in-game page on a phone whose top 100 pixels hold a notch and whose bottom 60 have rounded corners,
// as `--safe-area 0,60,1080,2240` gives it: its controls stand inside the safe area, above the banner strip.
TEST_F(SafeAreaPagesTest, ASafeAreaWithANotchMovesTheContentInside) {
    constexpr int kWidth = 1080;
    constexpr int kHeight = 2400;
    constexpr float kSafeBottom = 60.0f;
    constexpr float kSafeTop = 2300.0f;
    tw().platform().screen->SetSize(kWidth, kHeight);
    tw().platform().screen->SetSafeArea({0, static_cast<int>(kSafeBottom), kWidth, 2240});
    StartTheGame(GameWorldOptions{.debugKeys = true});
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(3.0);
    PassTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(1.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIGame>());
    Engine::UiSystem::Refresh();

    UIGame& game = *UIController::FindPage<UIGame>();
    for (const char* name : {"Pause Button", "Coins Panel", "Cash Panel", "Keys"}) {
        Engine::Transform* control = game.safeAreaRectTransform->Find(name);
        ASSERT_NE(control, nullptr) << name;
        const Box box = BoxOf(*Engine::RectTransform::Of(control));
        EXPECT_LE(box.top, kSafeTop) << name << " " << ::testing::PrintToString(box);
        EXPECT_GE(box.bottom, kSafeBottom + 90.0f) << name << " " << ::testing::PrintToString(box);
    }
    // The drag area still takes drags over the whole screen.
    const Box drag = BoxOf(*game.inputHandler);
    EXPECT_FLOAT_EQ(drag.bottom, 0.0f);
    EXPECT_FLOAT_EQ(drag.top, static_cast<float>(kHeight));
}

// Every page's content panel is fitted the same way, the pause menu's (registered when it is enabled) too.
TEST_F(SafeAreaPagesTest, EveryPageHoldsItsContentInAFittedSafePanel) {
    tw().platform().screen->SetSize(kScreenWidth, kScreenHeight);
    tw().platform().screen->SetSafeArea({0, 40, kScreenWidth, 1800});
    StartTheGame();
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(3.0);
    Engine::UiSystem::Refresh();

    struct PagePanel {
        const char* page;
        UIPage* owner;
        Engine::RectTransform* panel;
    };
    const auto entry = []<typename Page>(const char* name, Page* page) {
        return PagePanel{name, page, page != nullptr ? page->safeAreaRectTransform.Get() : nullptr};
    };
    const PagePanel pages[] = {
        entry("main menu", UIController::FindPage<UIMainMenu>()),
        entry("game", UIController::FindPage<UIGame>()),
        entry("complete", UIController::FindPage<UIComplete>()),
        entry("game over", UIController::FindPage<UIGameOver>()),
        entry("pause menu", UIController::FindPage<UIPauseMenu>()),
        entry("settings", UIController::FindPage<UISettings>()),
        entry("store", UIController::FindPage<UIStore>()),
    };
    for (const PagePanel& page : pages) {
        ASSERT_NE(page.panel, nullptr) << page.page;
        EXPECT_EQ(page.panel->parent(), page.owner->transform()) << page.page;
        EXPECT_FALSE(page.panel->children().empty()) << page.page << ": the content is in the panel";
        const Box box = BoxOf(*page.panel);
        EXPECT_FLOAT_EQ(box.bottom, 40.0f + 90.0f) << page.page;
        EXPECT_FLOAT_EQ(box.top, 1840.0f) << page.page;
    }
}

}  // namespace
}  // namespace Virelo
