// The main menu's upgrades panel as a guest plays it (a guest session started as the login panel starts it):
// a row per upgrade, bought locally with a press when the balance covers the price, pressable only then,
// "MAX" at the last stage, and bound again by the refresh that follows a won level (which puts the upgrades
// back to their first stage).
#include <gtest/gtest.h>

#include <string>

#include "account/network/network_manager.h"
#include "framework/currency/currency_controller.h"
#include "framework/ui/ui_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/upgrades/float_upgrade.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/upgrades/ui_upgrade_item.h"
#include "screens/upgrades/ui_upgrades_panel.h"

namespace Virelo {
namespace {

using Upgrades::UpgradeType;

class UpgradesPanelTest : public GameStartTest {
protected:
    void SetUp() override {
        GameWorldOptions options;
        options.debugKeys = true;
        StartAtTheMenu(kSeed, options);
        if (HasFatalFailure()) return;
        // As the login panel's guest button does.
        NetworkManager* manager = NetworkManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->StartGuestSession();
        panel_ = UIController::FindPage<UIMainMenu>()->upgradesPanel.Get();
        ASSERT_NE(panel_, nullptr);
        ASSERT_EQ(panel_->items().size(), 3u);
        damage_ = panel_->items()[0].Get();
        ASSERT_EQ(damage_->upgradeType(), UpgradeType::Damage);
    }

    static void SetMoney(int amount) { CurrencyController::SetAmount(CurrencyType::Money, amount); }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }
    static int DamageLevel() { return UpgradesController::GetUpgrade(UpgradeType::Damage)->UpgradeLevel(); }

    UIUpgradesPanel* panel_ = nullptr;
    UIUpgradeItem* damage_ = nullptr;
};

TEST_F(UpgradesPanelTest, TheRowsShowEachUpgradeInOrderWithItsValueAndPrice) {
    const UpgradeType order[] = {UpgradeType::Damage, UpgradeType::FireRate, UpgradeType::PlayerHealth};
    for (size_t i = 0; i < 3; ++i) {
        const UIUpgradeItem& row = *panel_->items()[i];
        EXPECT_EQ(row.upgradeType(), order[i]);
        EXPECT_EQ(row.titleText->text(), row.Upgrade()->Title());
        EXPECT_EQ(row.valueText->text(), UIUpgradeItem::FormatValue(row.Upgrade()->CurrentValue()));
        EXPECT_EQ(row.costText->text(), std::to_string(row.Upgrade()->NextStagePrice()));
        EXPECT_EQ(row.currencyIcon->sprite, "icon_coin");
    }
}

TEST_F(UpgradesPanelTest, AGuestBuysLocallyOnlyWhenTheBalanceCoversThePrice) {
    ASSERT_TRUE(GameAccount::Installed().IsGuest());
    const int price = damage_->Upgrade()->NextStagePrice();
    SetMoney(price - 1);
    Step();
    EXPECT_FALSE(damage_->upgradeButton->interactable);
    EXPECT_EQ(damage_->buttonImage->sprite, damage_->disabledButtonSprite);
    Tap(*damage_->upgradeButton);
    EXPECT_EQ(DamageLevel(), 0);
    EXPECT_EQ(Money(), price - 1);

    SetMoney(price);
    Step();
    EXPECT_TRUE(damage_->upgradeButton->interactable) << "a balance equal to the price is enough";
    EXPECT_EQ(damage_->buttonImage->sprite, damage_->interactableButtonSprite);
    Tap(*damage_->upgradeButton);
    EXPECT_EQ(DamageLevel(), 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(damage_->valueText->text(), "1.25");
    EXPECT_EQ(damage_->costText->text(), std::to_string(damage_->Upgrade()->NextStagePrice()));
    EXPECT_FALSE(damage_->upgradeButton->interactable);
}

TEST_F(UpgradesPanelTest, TheLastStageShowsMaxAndAWonLevelsRefreshBindsTheRowAgain) {
    while (damage_->Upgrade()->NextStage() != nullptr) {
        // The current stage's currency pays for the next one.
        CurrencyController::SetAmount(damage_->Upgrade()->CurrentCurrencyType(),
                                      damage_->Upgrade()->NextStagePrice());
        Step();
        const int level = DamageLevel();
        Tap(*damage_->upgradeButton);
        ASSERT_EQ(DamageLevel(), level + 1);
    }
    EXPECT_EQ(damage_->costText->text(), "MAX");
    EXPECT_FALSE(damage_->upgradeButton->interactable);
    EXPECT_EQ(damage_->buttonImage->sprite, damage_->disabledButtonSprite);

    // A won level puts the upgrades back to their first stage and refreshes every row.
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(1.0);
    PressKey(Engine::KeyCode::C);
    StepUntilVisible<UIComplete>(5.0);
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
    StepUntilVisible<UIMainMenu>(3.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    ASSERT_EQ(DamageLevel(), 0);
    EXPECT_NE(damage_->costText->text(), "MAX");

    SetMoney(damage_->Upgrade()->NextStagePrice());
    Step();
    Tap(*damage_->upgradeButton);
    EXPECT_EQ(DamageLevel(), 1) << "the refreshed row buys again";
}

}  // namespace
}  // namespace Virelo
