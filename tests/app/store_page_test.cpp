// The store page played end to end against the in-process stand-in backend (its certificate trusted, its
// field key installed, as `--stand-in-backend` does): the player logs in on the login panel, opens the
// store with the menu's store button, buys a pack through its row and the row's confirmation while the
// first answer is lost (resent under the same Idempotency-Key and charged once), redeems reward points for
// tokens and moves points into Money, every press an injected pointer event. The balances on the page, in
// the save on disk and on the server agree afterwards. Every wait pumps frames in a loop bounded by wall
// time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/shop/token_shop_manager.h"
#include "backend/stand_in_server.h"
#include "engine/content/key_hash.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/currency/currency.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/global_save.h"
#include "framework/save/save_controller.h"
#include "game_start_test.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/currency/mirt_ui_panel_script.h"
#include "screens/login/ui_login_panel.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/store/iap_button.h"
#include "screens/store/ui_redeem_widget.h"
#include "screens/store/ui_store.h"
#include "screens/store/ui_transfer_widget.h"
#include "stand_in_deployment.h"

namespace Virelo {
namespace {

constexpr std::int64_t kSecretKey = 1234;

class StorePageTest : public GameStartTest {};

// The coins' add button opens the store as the side button does; the close button (popped in a moment after
// the page) closes it.
TEST_F(StorePageTest, TheCoinsAddButtonOpensTheStoreAndItsCloseButtonClosesIt) {
    StartAtTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    Engine::Button* add = UIController::FindPage<UIMainMenu>()->coinsPanel->AddButton();
    ASSERT_NE(add, nullptr);
    Tap(*add);
    ASSERT_TRUE(UIController::IsPageVisible<UIStore>());
    StepSeconds(1.0);
    Tap(*UIController::FindPage<UIStore>()->closeButton);
    EXPECT_FALSE(UIController::IsPageVisible<UIStore>());
    EXPECT_TRUE(UIController::IsPageVisible<UIMainMenu>());
}

class StorePageStandInTest : public GameStartTest {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        server->ClearRules();
        server->ClearRequests();
        userName = std::string("p-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        playerId = server->SeedAccount(userName, kSecretKey, 500);
        // Past level 20, so redeem is open to this account.
        Backend::ProgressRecord record;
        record.accountId = playerId;
        record.recordId = "0123456789abcdef01234567";
        record.currentLevel = 21;
        record.levelNo = 21;
        record.purchasedCash = 40;
        record.earnedCash = 2800;
        server->SeedProgress(record);
        UseStandInBackend(*server);
        StartAtTheLoginPanel();
    }

    static bool Quiet() {
        return Engine::PlatformServices::Http().InFlightCount() == 0 && !SaveDataOnNetwork::IsLoading();
    }

    // A press on the field, the old text deleted from its end, then the text typed.
    void Retype(Engine::InputField& field, const std::string& text) {
        Tap(field);
        PressKey(Engine::KeyCode::End);
        for (size_t i = field.text().size(); i > 0; --i)
            PressKey(Engine::KeyCode::Backspace);
        Engine::Input::InjectText(text);
        Step();
    }

    // The store's list dragged up, as a finger scrolls it, until the target lies inside its view.
    void ScrollIntoView(Engine::Component& target) {
        const auto view = Engine::RectTransform::Of(Store().content->parent())->GetWorldCorners();
        const glm::vec2 middle = (glm::vec2(view[0]) + glm::vec2(view[2])) * 0.5f;
        for (int drag = 0; drag < 10; ++drag) {
            const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
            if (corners[0].y >= view[0].y) return;
            Drag(middle, middle + glm::vec2(0.0f, 400.0f));
        }
    }

    void LogInOnThePanel() {
        UILoginPanel& panel = *LoginPanel();
        ASSERT_TRUE(PumpUntil([&] { return panel.IsVersionOk(); }));
        Tap(*panel.usernameInput);
        Engine::Input::InjectText(userName);
        Step();
        Tap(*panel.secretKeyInputField);
        Engine::Input::InjectText(std::to_string(kSecretKey));
        Step();
        Tap(*panel.loginButton);
        ASSERT_TRUE(PumpUntil([&] { return !panel.IsShown() && SaveDataOnNetwork::IsReady() && Quiet(); }))
            << panel.feedbackText->text();
    }

    void OpenTheStore() {
        StepSeconds(1.0);  // the menu's side buttons slide in
        Engine::Button* button = UIController::FindPage<UIMainMenu>()->iapStoreButton.Button();
        ASSERT_NE(button, nullptr);
        Tap(*button);
        ASSERT_TRUE(UIController::IsPageVisible<UIStore>());
        StepSeconds(1.0);  // the rows pop in
    }

    static UIStore& Store() { return *UIController::FindPage<UIStore>(); }
    static IAPButton* Row(ProductKeyType key) {
        for (IAPButton* row : Store().gameObject()->GetComponentsInChildren<IAPButton>())
            if (row->productKey == key) return row;
        return nullptr;
    }
    static int Balance(CurrencyType type) { return CurrencyController::GetAmount(type); }

    static inline std::unique_ptr<Backend::StandInServer> server;
    std::string userName;
    std::string playerId;
};

TEST_F(StorePageStandInTest, APackARedeemAndATransferAgreeOnThePageInTheSaveAndOnTheServer) {
    ASSERT_FALSE(HasFatalFailure());
    LogInOnThePanel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Balance(CurrencyType::Money), 40);
    ASSERT_EQ(Balance(CurrencyType::RewardPoints), 2800);
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());

    // A pack: the row, then its confirmation; the first answer never arrives.
    server->AddRule(Backend::ScriptRule::LoseAnswer("POST", TokenShopManager::kPurchasePath).Nth(1));
    IAPButton* gold = Row(ProductKeyType::GoldSmall);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->priceText->text(), "100 MIRT") << "the price from the catalog";
    Tap(*gold);
    ASSERT_TRUE(gold->confirmationPopup->activeSelf());
    Tap(*gold->confirmButton);
    ASSERT_TRUE(PumpUntil([&] { return !gold->IsPurchasing() && Quiet(); })) << gold->feedbackText->text();
    EXPECT_EQ(gold->feedbackText->text(), IAPButton::kPurchased);
    const auto purchases = server->RequestsTo(TokenShopManager::kPurchasePath);
    ASSERT_EQ(purchases.size(), 2u) << "the lost answer's request was sent again";
    EXPECT_EQ(purchases[0].Header("Idempotency-Key"), purchases[1].Header("Idempotency-Key"));
    EXPECT_EQ(server->TokenAmount(playerId), 400) << "charged once";
    EXPECT_EQ(Balance(CurrencyType::Money), 190);

    // A redeem of the amount the panel offers, the minimum.
    UIRedeemWidget& redeem = *Store().redeemWidget;
    ScrollIntoView(*redeem.redeemButton);
    EXPECT_EQ(redeem.requirementsText->text(), "Daily Limit: 1000 - 5000 cash");
    Tap(*redeem.redeemButton);
    ASSERT_TRUE(redeem.redeemPanel->activeSelf());
    EXPECT_EQ(redeem.estimatedMirtText->text(), "Estimated: +720 MIRT");
    Tap(*redeem.confirmRedeemButton);
    ASSERT_TRUE(PumpUntil([&] { return !redeem.redeemPanel->activeSelf() && Quiet(); }))
        << redeem.errorText->text();
    EXPECT_EQ(server->TokenAmount(playerId), 1120);
    EXPECT_EQ(Balance(CurrencyType::RewardPoints), 1800);

    // A transfer of 300 of the 1800 points the panel offers.
    UITransferWidget& transfer = *Store().transferWidget;
    ScrollIntoView(*transfer.transferButton);
    Tap(*transfer.transferButton);
    ASSERT_TRUE(transfer.transferPanel->activeSelf());
    EXPECT_EQ(transfer.amountInputField->text(), "1800");
    Retype(*transfer.amountInputField, "300");
    EXPECT_EQ(transfer.estimatedMoneyText->text(), "Estimated: +300 Money");
    Tap(*transfer.confirmTransferButton);
    ASSERT_TRUE(PumpUntil([&] { return !transfer.transferPanel->activeSelf() && Quiet(); }))
        << transfer.errorText->text();
    StepSeconds(1.0);  // the forced save after the transfer
    ASSERT_TRUE(PumpUntil([] { return Quiet(); }));

    // The page.
    EXPECT_EQ(Store().moneyUI->text->text(), "490");
    EXPECT_EQ(Store().rewardPointsUI->text->text(), "1.5K");
    EXPECT_EQ(Store().mirtUI->currencyText->text(), "1.12K");
    EXPECT_EQ(redeem.currentCashText->text(), "490");
    EXPECT_EQ(redeem.currentRewardPointsText->text(), "1500");
    EXPECT_EQ(redeem.currentMirtText->text(), "1120 MIRT");
    EXPECT_EQ(transfer.currentMoneyText->text(), "490");
    EXPECT_EQ(transfer.currentRewardPointsText->text(), "1500");
    // The server.
    const std::optional<Backend::ProgressRecord> stored = server->Progress(playerId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->purchasedCash, 490);
    EXPECT_EQ(stored->earnedCash, 1500);
    EXPECT_EQ(server->TokenAmount(playerId), 1120);
    EXPECT_EQ(NetworkManager::Instance()->Points(), 1120);
    EXPECT_EQ(server->Ledger(playerId).size(), 3u) << "one purchase, one redeem, one transfer";
    // The save on disk.
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    SaveController::SaveGame(true, true);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    const std::unique_ptr<GlobalSave> onDisk = SaveController::LoadSaveCopy();
    ASSERT_NE(onDisk, nullptr);
    for (const auto& [type, amount] :
         {std::pair{CurrencyType::Money, 490}, std::pair{CurrencyType::RewardPoints, 1500}}) {
        const std::string key = fmt::format("currency:{}", static_cast<int>(type));
        EXPECT_EQ(onDisk->GetSaveObject<Currency::Save>(Engine::KeyHash(key), key)->amount, amount) << key;
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Virelo
