// The main menu's no-ads side button and its offer, played: the button slides in shortly after every
// showing of the menu, opens the offer, and once forced ads are off it is gone and an open offer closes.
#include <gtest/gtest.h>

#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "monetization/ads/ads_manager.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/widgets/ui_no_ads_pop_up.h"

namespace Virelo {
namespace {

class MainMenuSideButtonsTest : public GameStartTest {
protected:
    static UIMainMenu& Menu() { return *UIController::FindPage<UIMainMenu>(); }
    static float NoAdsX() { return Menu().noAdsButton.rect->anchoredPosition().x; }
    static UINoAdsPopUp& Offer() { return *Menu().noAdsPopUp; }
    static constexpr float kHiddenX = 300.0f;
    // The delay before the slide plus the slide, with a frame to spare.
    static constexpr double kSlideIn = UIMainMenu::kSideButtonsDelay + 0.3 + 0.05;

    // Play, pause and quit: the menu shows again.
    void PlayAndQuit() {
        Tap(*Menu().playButton);
        ASSERT_TRUE(UIController::IsPageVisible<UIGame>());
        PressKey(Engine::KeyCode::Escape);
        ASSERT_TRUE(UIController::IsPageVisible<UIPauseMenu>());
        Tap(*UIController::FindPage<UIPauseMenu>()->quitButton);
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    }
};

TEST_F(MainMenuSideButtonsTest, TheNoAdsButtonOpensTheOfferAndEitherCloseButtonClosesIt) {
    StartAtTheMenu();
    ASSERT_TRUE(AdsManager::IsForcedAdEnabled());
    StepSeconds(kSlideIn);
    const float shownX = Menu().noAdsButton.ShownX();
    EXPECT_EQ(NoAdsX(), shownX);
    EXPECT_FALSE(Offer().IsOpen());
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big ? "the back" : "the close button");
        Tap(*Menu().noAdsButton.button);
        EXPECT_TRUE(Offer().IsOpen());
        StepSeconds(0.6);
        if (big) {
            // On the back where the account's Logout button lies under it: the back takes the press.
            Tap(*LoginPanel()->logoutButton);
        } else {
            Tap(*Offer().smallCloseButton);
        }
        EXPECT_TRUE(Offer().IsOpen()) << "still shrinking";
        StepSeconds(0.5);
        EXPECT_FALSE(Offer().IsOpen());
    }
}

TEST_F(MainMenuSideButtonsTest, ForcedAdsOffHidesTheNoAdsButtonAndClosesTheOfferForGood) {
    StartAtTheMenu();
    StepSeconds(kSlideIn);
    Tap(*Menu().noAdsButton.button);
    StepSeconds(0.6);
    ASSERT_TRUE(Offer().IsOpen());

    AdsManager::DisableForcedAd();
    EXPECT_EQ(NoAdsX(), kHiddenX);
    EXPECT_FALSE(Offer().IsOpen());

    PlayAndQuit();
    StepSeconds(kSlideIn);
    EXPECT_EQ(NoAdsX(), kHiddenX) << "slid in again with forced ads off";
}

// The hide that comes with a run's start leaves a running slide to run to its end, and the next showing
// hides the button at once again.
TEST_F(MainMenuSideButtonsTest, HidingTheMenuMidSlideLetsTheSlideEndAndTheNextShowingHidesItAtOnce) {
    StartAtTheMenu();
    StepSeconds(kSlideIn);
    const float shownX = Menu().noAdsButton.ShownX();
    PlayAndQuit();
    EXPECT_EQ(NoAdsX(), kHiddenX) << "hidden at once on showing";
    StepSeconds(UIMainMenu::kSideButtonsDelay + 0.05);
    ASSERT_TRUE(Menu().noAdsButton.IsSliding());
    Tap(*Menu().playButton);
    ASSERT_FALSE(UIController::IsPageVisible<UIMainMenu>());
    StepSeconds(0.4);
    EXPECT_EQ(NoAdsX(), shownX) << "the running slide ends where it was going";

    PressKey(Engine::KeyCode::Escape);
    Tap(*UIController::FindPage<UIPauseMenu>()->quitButton);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_EQ(NoAdsX(), kHiddenX);
}

}  // namespace
}  // namespace Virelo
