// The currency button pressed as a player does, and the currency holder that sells its rewards through it:
// the price is paid once per press, the offer goes for good when it should, and a holder decides at
// creation whether its offer shows.
#include <gtest/gtest.h>

#include "engine/core/startup_stages.h"
#include "engine/ui/canvas_group.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "framework/save/simple_bool_save.h"
#include "monetization/rewards/currency_reward.h"
#include "screens/currency/currency_rewards_holder.h"
#include "screens/currency/currency_screens_test.h"
#include "screens/currency/ui_currency_button.h"

namespace ScreensTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::UICurrencyButton;

// Builds a real button on a test canvas, taps its centre and reads the outcome from balances,
// callback counts and the button's look. The offer fixture further down derives from the button
// fixture, so that the same button can be placed inside an offer and pay for its reward. Expected
// numbers build on the starting balances of the shared base fixture unless a test sets its own. A
// test that spans two starts must drop its old offer pointers, because the restart destroys that
// offer.
class CurrencyButtonTest : public CurrencyScreensTest {
protected:
    // Wires the button by hand but leaves Init to the caller, so price and currency are still
    // unset on return. Without a parent the button lands on the root canvas, where a tap can reach
    // it.
    UICurrencyButton* MakeButton(Engine::GameObject* parent = nullptr) {
        Engine::Button* pressable = ButtonAt("Buy Button", 0.0f, parent);
        Engine::GameObject* object = pressable->gameObject();
        auto* button = object->AddComponent<UICurrencyButton>();
        button->disableMode = UICurrencyButton::DisableMode::Color;
        button->activeButtonColor = Engine::Color::White;
        button->disabledButtonColor = Engine::Color::Red;
        button->button = pressable;
        button->buttonImage = object->GetComponent<Engine::Image>();
        Engine::RectTransform* face = Rect("Face", object);
        button->textAndIconCanvasGroup = face->gameObject()->AddComponent<Engine::CanvasGroup>();
        button->buttonText = TextIn(face->gameObject(), "Price");
        button->currencyImage = Rect("Icon", face->gameObject())->gameObject()->AddComponent<Engine::Image>();
        return button;
    }
    // Needs all three signs together: not interactable, faded content and the disabled colour from
    // MakeButton. It fits Color mode; the Sprite mode test looks at the sprite instead.
    static bool Greyed(const UICurrencyButton& button) {
        return !button.button->interactable && button.textAndIconCanvasGroup->alpha == 0.6f &&
               button.buttonImage->color == Engine::Color::Red;
    }
};

TEST_F(CurrencyButtonTest, AnUnaffordablePriceGreysTheButtonUntilTheBalanceCoversIt) {
    // Balance and price shorten to different texts, 1.23K and 1.5K, so the text check can tell
    // which one was drawn.
    CurrencyController::SetAmount(CurrencyType::Money, 1234);
    UICurrencyButton* button = MakeButton();
    button->Init(1500, CurrencyType::Money);
    EXPECT_EQ(button->buttonText->text(), "1.5K") << "the price, not the balance";
    EXPECT_EQ(button->currencyImage->sprite, "icon_coin");
    EXPECT_TRUE(Greyed(*button));
    int bought = 0;
    button->AddPurchaseCallback([&] { ++bought; });
    Tap(*button);
    EXPECT_EQ(Amount(CurrencyType::Money), 1234);
    EXPECT_EQ(bought, 0);

    // 1234 + 265 = 1499, still below 1500. The next coin makes the two equal, and an equal balance
    // has to count as enough.
    CurrencyController::Add(CurrencyType::Money, 265);
    EXPECT_TRUE(Greyed(*button)) << "one short";
    CurrencyController::Add(CurrencyType::Money, 1);
    EXPECT_TRUE(button->button->interactable) << "no new Init needed";
    EXPECT_EQ(button->textAndIconCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(button->buttonImage->color, Engine::Color::White);
}

TEST_F(CurrencyButtonTest, APressAfterASecondInitSpendsThePriceOnce) {
    CurrencyController::SetAmount(CurrencyType::Money, 100);
    UICurrencyButton* button = MakeButton();
    int bought = 0;
    button->Init(40, CurrencyType::Money);
    // The currency is left out here, and the balance check expects Money to go on paying. If each
    // Init added its own press handler, one tap would charge 30 twice and leave 40 instead of 70.
    button->Init(30);  // a new price for the same button
    button->AddPurchaseCallback([&] { ++bought; });
    Tap(*button);
    EXPECT_EQ(Amount(CurrencyType::Money), 70);
    EXPECT_EQ(bought, 1);
}

TEST_F(CurrencyButtonTest, AReEnabledButtonFollowsTheBalanceAgain) {
    CurrencyController::SetAmount(CurrencyType::Money, 10);
    UICurrencyButton* button = MakeButton();
    button->Init(50, CurrencyType::Money);
    // Disabling has to drop the balance subscription, and enabling has to take it up again for the
    // change below to arrive.
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsSubscribed());
    button->SetEnabled(true);
    // An assert, because the last check would prove nothing if the button were already usable at
    // 10 coins.
    ASSERT_TRUE(Greyed(*button));
    CurrencyController::Add(CurrencyType::Money, 40);
    EXPECT_TRUE(button->button->interactable);
}

TEST_F(CurrencyButtonTest, TheSpriteModeSwapsTheButtonSprite) {
    CurrencyController::SetAmount(CurrencyType::Money, 10);
    UICurrencyButton* button = MakeButton();
    // Mode and sprites are set before Init, which draws the first state straight away: 10 coins
    // against a price of 20 gives the disabled sprite.
    button->disableMode = UICurrencyButton::DisableMode::Sprite;
    button->activeButtonSprite = "usable";
    button->disabledButtonSprite = "unusable";
    button->Init(20, CurrencyType::Money);
    EXPECT_EQ(button->buttonImage->sprite, "unusable");
    CurrencyController::Add(CurrencyType::Money, 10);
    EXPECT_EQ(button->buttonImage->sprite, "usable");
}

class CurrencyRewardsHolderTest : public CurrencyButtonTest {
protected:
    // SavedBought spells this id out inside its key, so the two must change together.
    static constexpr const char* kRewardID = "starter_pack";

    // An offer of 250 reward points for 60 coins, made as a page makes it.
    Virelo::CurrencyRewardsHolder* Offer(bool disableAfterPurchase) {
        // The batch stays open until the fields are filled. The holder reads its saved purchase
        // when created, and for that it needs rewardID and disableAfterPurchase in place.
        tw().world().BeginCreationBatch();
        Engine::RectTransform* offer = Rect("Offer", root_);
        auto* reward = offer->gameObject()->AddComponent<Virelo::CurrencyReward>();
        Virelo::CurrencyReward::CurrencyData entry;
        entry.currencyType = CurrencyType::RewardPoints;
        entry.amount = 250;
        entry.amountText = TextIn(offer->gameObject(), "Amount");
        reward->currencies.push_back(entry);
        auto* holder = offer->gameObject()->AddComponent<Virelo::CurrencyRewardsHolder>();
        holder->rewardID = kRewardID;
        holder->price = Virelo::CurrencyAmount(CurrencyType::Money, 60);
        holder->disableAfterPurchase = disableAfterPurchase;
        holder->currencyButton = MakeButton(offer->gameObject());
        tw().world().EndCreationBatch();
        return holder;
    }
    static bool SavedBought() {
        return Virelo::SaveController::GetSaveObject<Virelo::SimpleBoolSave>("CurrencyProduct_starter_pack")
            ->Value();
    }
    // The game closes and starts again over the same data folder.
    void NextStart(Engine::GameObject* offer) {
        // Saving comes first, so that the purchase and the balances are stored before the startup
        // stage runs again. The step gives the destroyed offer a frame to go before a new one with
        // the same id is made.
        Virelo::SaveController::SaveGame(true, false);
        Engine::GameObject::Destroy(offer);
        Step();
        Engine::StartupStages::Run(Engine::StartupStage::Earliest);
        Start();
    }
};

TEST_F(CurrencyRewardsHolderTest, AnOfferThatGoesAfterPurchaseIsGoneOnTheNextStart) {
    CurrencyController::SetAmount(CurrencyType::Money, 200);
    Virelo::CurrencyRewardsHolder* holder = Offer(true);
    EXPECT_EQ(holder->currencyButton->buttonText->text(), "60");
    EXPECT_EQ(
        holder->gameObject()->transform()->Find("Amount")->gameObject()->GetComponent<Engine::Text>()->text(),
        "x250");
    int received = 0;
    Engine::Subscription heard = holder->RewardReceived().Subscribe([&] { ++received; });
    Tap(*holder->currencyButton);
    EXPECT_EQ(Amount(CurrencyType::Money), 140);
    // The base fixture's 5 points plus the 250 of the reward; the coins go from 200 to 200 - 60 =
    // 140.
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 255);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(SavedBought());
    EXPECT_FALSE(holder->gameObject()->activeSelf());

    NextStart(holder->gameObject());
    Virelo::CurrencyRewardsHolder* again = Offer(true);
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "bought before: hidden when created";
    // The balance came back from the save, and making the offer again charged nothing.
    EXPECT_EQ(Amount(CurrencyType::Money), 140);
}

TEST_F(CurrencyRewardsHolderTest, AnOfferThatStaysCanBeBoughtAgainOnTheNextStart) {
    CurrencyController::SetAmount(CurrencyType::Money, 200);
    Virelo::CurrencyRewardsHolder* holder = Offer(false);
    Tap(*holder->currencyButton);
    // The second tap buys again: 200 - 2 * 60 = 80 coins and 5 + 2 * 250 = 505 points.
    Tap(*holder->currencyButton);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_EQ(Amount(CurrencyType::Money), 80);
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 505);

    NextStart(holder->gameObject());
    Virelo::CurrencyRewardsHolder* again = Offer(false);
    ASSERT_TRUE(again->gameObject()->activeSelf());
    Tap(*again->currencyButton);
    // Continues from the saved 80 coins and 505 points: 80 - 60 = 20 and 505 + 250 = 755.
    EXPECT_EQ(Amount(CurrencyType::Money), 20);
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 755);
}

}  // namespace
}  // namespace ScreensTest
