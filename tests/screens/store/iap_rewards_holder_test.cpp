// The plain token buy button: priced when the catalog arrives after it, "N/A" and off for a product
// without a price, and one purchase for two taps while the first runs.
#include "screens/store/iap_rewards_holder.h"

#include <gtest/gtest.h>

#include "screens/store/token_buttons_test.h"

namespace ScreensTest {
namespace {

using Virelo::IAPRewardsHolder;
using Virelo::ProductKeyType;

// Make puts the holder on an object of its own and hands it a separate button, so the tests tap
// the button and read the outcome from it and from the holder. Unlike IAPButton it leaves the
// balance out of its on and off state.
class IAPRewardsHolderTest : public TokenButtonsTest {
protected:
    IAPRewardsHolder* Make(ProductKeyType key, float y) {
        tw().world().BeginCreationBatch();
        Engine::Button* button = ButtonAt("Buy", root, {0.0f, y});
        auto* holder =
            Rect("Offer", root, {0.0f, y}, {10.0f, 10.0f})->gameObject()->AddComponent<IAPRewardsHolder>();
        holder->productKey = key;
        holder->purchaseButton = button;
        holder->priceText = TextIn(button->gameObject(), "Price", {0.0f, 0.0f});
        // Marks the label, so a test can tell whether the holder has written a price yet.
        holder->priceText->SetText("authored");
        tw().world().EndCreationBatch();
        Step();
        return holder;
    }
};

// Both holders start without a catalog and keep the authored text until it arrives.
TEST_F(IAPRewardsHolderTest, TheCatalogArrivingLaterPricesItAndAProductWithoutAPriceIsOff) {
    IAPRewardsHolder* gold = Make(ProductKeyType::GoldSmall, 300.0f);
    IAPRewardsHolder* noAds = Make(ProductKeyType::NoAds, -300.0f);
    EXPECT_EQ(gold->priceText->text(), "authored");

    // Prices may come as text: "150" is read as 150, while "abc" is no number and leaves NoAds
    // without a price.
    LoadCatalog(R"({"data":{"GoldSmall":"150","NoAds":"abc"}})");
    EXPECT_EQ(gold->priceText->text(), "150 MIRT");
    EXPECT_TRUE(gold->purchaseButton->interactable) << "the balance (0) is not compared";
    EXPECT_EQ(noAds->priceText->text(), "N/A");
    EXPECT_FALSE(noAds->purchaseButton->interactable);
}

// The first tap turns the button off for the 2 s the reply takes.
TEST_F(IAPRewardsHolderTest, ASecondTapWhileThePurchaseRunsSendsNothingAndTheOutcomeFreesTheButton) {
    LoadCatalog();
    manager->SetPoints(1000);
    IAPRewardsHolder* gold = Make(ProductKeyType::GoldSmall, 0.0f);
    Engine::FakeHttpAnswer slow = AccountTest::Answer(200, R"({"success":false,"message":"Busy"})");
    slow.delaySeconds = 2.0;
    Http().Script("POST", kPurchaseUrl, slow);

    Tap(*gold->purchaseButton);
    EXPECT_FALSE(gold->purchaseButton->interactable);
    // A refresh in the middle of the purchase must not turn the button on again, or the next tap
    // would send a second request.
    gold->Refresh();
    Tap(*gold->purchaseButton);
    EXPECT_EQ(RequestsTo(kPurchaseUrl).size(), 1u);

    // 3 s passes the reply at 2 s. A failure frees the button just as the end of a purchase
    // should, with no further request.
    StepSeconds(3.0);
    EXPECT_FALSE(gold->IsPurchasing());
    EXPECT_TRUE(gold->purchaseButton->interactable);
    EXPECT_EQ(RequestsTo(kPurchaseUrl).size(), 1u);
}

}  // namespace
}  // namespace ScreensTest
