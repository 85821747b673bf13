// The menu's two balances, played: the coins and the reward points show on the menu from the start, and
// follow the player's spending and winnings.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/upgrades/float_upgrade.h"
#include "screen_box.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/upgrades/ui_upgrade_item.h"
#include "screens/upgrades/ui_upgrades_panel.h"

namespace Virelo {
namespace {

// Checks the menu's coin and reward point labels against the amounts that CurrencyController
// holds, while a purchase and a won level change them through real taps. A second test measures
// the drawn coin amount against its neighbours on the screen. The helpers look the menu up on each
// call, so they need a start helper to have run first.
class MenuBalancesTest : public GameStartTest {
protected:
    static UIMainMenu& Menu() { return *UIController::FindPage<UIMainMenu>(); }
    static std::string Coins() { return Menu().coinsPanel->TextValue(); }
    static std::string RewardPoints() { return Menu().rewardPointsPanel->TextValue(); }
};

TEST_F(MenuBalancesTest, TheMenuShowsBothBalancesAndTheyFollowTheGame) {
    GameWorldOptions options;
    // Needed for the C key below, which wins the running level at once.
    options.debugKeys = true;
    StartAtTheMenu(kSeed, options);
    ASSERT_NE(Menu().coinsPanel.Get(), nullptr);
    ASSERT_NE(Menu().rewardPointsPanel.Get(), nullptr);
    ASSERT_NE(Menu().coinsPanel->AddButton(), nullptr);
    EXPECT_EQ(Menu().coinsPanel->IconSprite(), "icon_coin");
    EXPECT_EQ(Menu().rewardPointsPanel->IconSprite(), "icon_cash");
    EXPECT_EQ(Coins(), CurrencyController::GetCurrency(CurrencyType::Money).AmountFormatted());
    // Reward points are written out in full, while coins use the short form.
    EXPECT_EQ(RewardPoints(), std::to_string(CurrencyController::GetAmount(CurrencyType::RewardPoints)));

    // Buying the first damage stage spends coins.
    CurrencyController::SetAmount(CurrencyType::Money, 1500);
    EXPECT_EQ(Coins(), "1.5K");
    UIUpgradeItem& damage = *Menu().upgradesPanel->items()[0];
    // Read before the tap, because the purchase moves the upgrade on to its next stage and so to
    // another price.
    const int price = damage.Upgrade()->NextStagePrice();
    ASSERT_GT(price, 0);
    Tap(*damage.upgradeButton);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 1500 - price);
    EXPECT_EQ(Coins(), CurrencyController::GetCurrency(CurrencyType::Money).AmountFormatted());
    // Guards against a price too small to change the short form, which would let a label that was
    // never refreshed pass.
    EXPECT_NE(Coins(), "1.5K");

    // A won level's reward lands in reward points; back on the menu its balance shows them.
    const int pointsBefore = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    // Set before the level is played, and the stored index 0 below makes Play start this same
    // level.
    LevelController::Instance()->database->levels[0]->rewardAmount = 7;
    GameController::SetStoredLevelIndex(0);
    Tap(*Menu().playButton);
    StepSeconds(1.0);
    ASSERT_TRUE(GameController::IsGameActive());
    PressKey(Engine::KeyCode::C);
    StepUntilVisible<UIComplete>(5.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIComplete>());
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    // Declining the offer takes the plain reward, so exactly 7 points are added.
    Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
    StepUntilVisible<UIMainMenu>(3.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), pointsBefore + 7);
    EXPECT_EQ(RewardPoints(), std::to_string(pointsBefore + 7));
}

// The longest short forms ("1.01K") stay on one line between the coins' icon and their add button.
TEST_F(MenuBalancesTest, AFiveCharacterAmountFitsOnOneLineBetweenTheIconAndTheAddButton) {
    StartAtTheMenu(kSeed);
    CurrencyController::SetAmount(CurrencyType::Money, 1010);
    Step();
    ASSERT_EQ(Coins(), "1.01K");
    Engine::Text& text = *Menu().coinsPanel->Text();
    const Engine::TextLayoutPtr layout = text.CurrentLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lines.size(), 1u);
    const Box amount = BoxOf(text);
    // Screen units per layout unit: a box 300 wide on the screen with a size of 200 gives 1.5.
    const float scale =
        (amount.right - amount.left) / Engine::RectTransform::Of(text.transform())->sizeDelta().x;
    const float middle = (amount.left + amount.right) * 0.5f;
    // Measures the drawn text and not its box, which may be wider: a preferred width of 80 at
    // scale 1.5 reaches 60 to each side of the middle. This holds for centred text.
    const float halfInk = layout->preferredWidth * scale * 0.5f;
    EXPECT_GE(middle - halfInk, BoxOf(*Menu().coinsPanel->Icon()).right);
    EXPECT_LE(middle + halfInk, BoxOf(*Menu().coinsPanel->AddButton()).left);
}

}  // namespace
}  // namespace Virelo
