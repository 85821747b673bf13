// Token-priced buttons pressed through injected pointer events, with the shop's catalog and purchases
// answered by the fake HTTP client: the price against the balance, a product the catalog lacks, the
// confirmation, the outcome's texts and their by-name delayed calls, two buttons of which one fails, and a
// purchase that a token change or a second tap must not send twice.
#include "screens/store/iap_button.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/store/token_buttons_test.h"

namespace ScreensTest {
namespace {

using Virelo::IAPButton;
using Virelo::ProductKeyType;

// The reply to a purchase that succeeds. Its balance of 50 lies below the 300 of NoAds, so a NoAds
// button that has just bought ends up short of tokens.
constexpr const char* kBoughtLeaving50 = R"({"success":true,"remainingTokenAmount":50})";

// Make builds a button under the shared root, and the tests tap it, step time and read its texts,
// spinner and interactable flag. The order of LoadCatalog, SetPoints and Make is part of each
// case: a button made last starts with a price and a balance, while one made first has to react
// when they arrive.
class IAPButtonTest : public TokenButtonsTest {
protected:
    // Stays null until Make is called with a popup. A second such call would replace these
    // pointers, so a test makes at most one button with a popup.
    struct Popup {
        Engine::GameObject* object = nullptr;
        Engine::Text* title = nullptr;
        Engine::Button* confirm = nullptr;
        Engine::Button* cancel = nullptr;
    };

    // A button with its price and feedback texts and a spinner, and, when asked, its confirmation popup.
    IAPButton* Make(ProductKeyType key, float y, bool withPopup) {
        // The batch stays open until the key and the references are set, because they are assigned
        // after the component is added.
        tw().world().BeginCreationBatch();
        // The key is part of the name, and y keeps two buttons apart so that a tap lands on one of
        // them.
        Engine::Button* own =
            ButtonAt("Buy " + std::string(Virelo::ProductKeyTypeName(key)), root, {0.0f, y});
        auto* button = own->gameObject()->AddComponent<IAPButton>();
        button->productKey = key;
        button->priceText = TextIn(own->gameObject(), "Price", {0.0f, 0.0f});
        button->feedbackText = TextIn(own->gameObject(), "Feedback", {0.0f, -100.0f});
        // A marker text: a test that later reads an empty feedback knows the button itself cleared
        // it.
        button->feedbackText->SetText("authored");
        button->loadingSpinner =
            Rect("Spinner", own->gameObject(), {200.0f, 0.0f}, {50.0f, 50.0f})->gameObject();
        // Without a popup the button's four popup references stay null, and a tap then purchases
        // directly with a warning in the log. The popup sits at y -600, which puts its buttons at
        // -680, clear of a button at 300.
        if (withPopup) {
            popup.object = Rect("Confirmation", root, {0.0f, -600.0f}, {900.0f, 400.0f})->gameObject();
            popup.title = TextIn(popup.object, "Title", {0.0f, 120.0f});
            popup.confirm = ButtonAt("Confirm", popup.object, {-200.0f, -80.0f});
            popup.cancel = ButtonAt("Cancel", popup.object, {200.0f, -80.0f});
            button->confirmationPopup = popup.object;
            button->confirmationTitleText = popup.title;
            button->confirmButton = popup.confirm;
            button->cancelButton = popup.cancel;
        }
        tw().world().EndCreationBatch();
        Step();
        return button;
    }

    static Engine::Button* Own(const IAPButton* button) { return button->GetComponent<Engine::Button>(); }
    // On and off are read from the Button on the same object, the flag that decides whether a tap
    // does anything.
    static bool Pressable(const IAPButton* button) { return Own(button)->interactable; }
    static const std::string& Feedback(const IAPButton* button) { return button->feedbackText->text(); }
    static bool SpinnerShown(const IAPButton* button) { return button->loadingSpinner->activeSelf(); }
    void SetPoints(int points) { manager->SetPoints(points); }
    // Counts the purchase requests sent so far in the test, so an unchanged count proves that a
    // tap sent nothing.
    size_t Purchases() { return RequestsTo(kPurchaseUrl).size(); }

    Popup popup;
};

// The boundary of the price check: 299 tokens are one short of 300, and exactly 300 are enough.
TEST_F(IAPButtonTest, OneTokenShortTheButtonIsOffAndTintedUntilTheBalanceReachesThePrice) {
    LoadCatalog();
    SetPoints(299);
    IAPButton* button = Make(ProductKeyType::NoAds, 300.0f, true);
    EXPECT_EQ(button->priceText->text(), "300 MIRT");
    EXPECT_FALSE(Pressable(button));
    EXPECT_EQ(Feedback(button), "Not enough tokens");
    EXPECT_EQ(button->feedbackText->color, IAPButton::kShortTint);
    EXPECT_FALSE(popup.object->activeSelf()) << "the popup starts hidden";
    EXPECT_FALSE(SpinnerShown(button));

    // The tap goes through the pointer events like a real one, so the closed popup shows that the
    // interactable flag is respected.
    Tap(*button);
    EXPECT_FALSE(popup.object->activeSelf()) << "a button that is off asks nothing";

    // No frame is stepped before the checks, so the button has to react within the balance change
    // itself.
    SetPoints(300);
    EXPECT_TRUE(Pressable(button));
    EXPECT_EQ(Feedback(button), "");
    EXPECT_EQ(button->feedbackText->color, Engine::Color::White);
}

// A hidden button may miss the balance event, so becoming active has to read the balance again. No
// frame passes between SetActive and the checks.
TEST_F(IAPButtonTest, AButtonShownAgainReadsTheBalanceThatChangedWhileItWasHidden) {
    LoadCatalog();
    SetPoints(1000);
    IAPButton* button = Make(ProductKeyType::NoAds, 300.0f, false);
    ASSERT_TRUE(Pressable(button));
    button->gameObject()->SetActive(false);
    SetPoints(100);
    button->gameObject()->SetActive(true);
    EXPECT_FALSE(Pressable(button));
    EXPECT_EQ(Feedback(button), "Not enough tokens");
}

// Both buttons exist before the shop does, so their prices have to come from the catalog's
// arrival. The default catalog prices NoAds at 300 and has no StarterPack.
TEST_F(IAPButtonTest, TheCatalogPricesAButtonMadeBeforeItAndAProductItLacksReadsNotAvailable) {
    SetPoints(1000);
    IAPButton* noAds = Make(ProductKeyType::NoAds, 300.0f, false);
    IAPButton* starter = Make(ProductKeyType::StarterPack, -300.0f, false);
    EXPECT_EQ(noAds->priceText->text(), "") << "nothing is loaded before the shop is";
    // A tap before the shop has started is answered with a warning.
    Tap(*noAds);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "🕒 Shop not initialized yet!"));

    LoadCatalog();
    EXPECT_EQ(noAds->priceText->text(), "300 MIRT");
    EXPECT_TRUE(Pressable(noAds));
    EXPECT_EQ(starter->priceText->text(), "N/A");
    EXPECT_FALSE(Pressable(starter));
    // The balance of 1000 is not the obstacle here: a button without a price is off whatever the
    // player holds.
    Tap(*starter);
    EXPECT_EQ(Purchases(), 0u);

    // The store page's rows: a record with places shows them rounded and compares them truncated.
    Virelo::ProductData row;
    // 100050 with two places is 1000.50. The label rounds it to 1001, while the comparison drops
    // the fraction and asks for 1000, which the balance just covers.
    row.SetTokenPrice(Virelo::Decimal{100050, 2});  // 1000.50
    starter->ApplyProduct(&row);
    EXPECT_EQ(starter->priceText->text(), "1001 MIRT");
    EXPECT_TRUE(Pressable(starter)) << "1000 tokens pay a price of 1000.50 truncated";
    // A null record is treated like a product the catalog lacks.
    starter->ApplyProduct(nullptr);
    EXPECT_FALSE(Pressable(starter));

    // A new key makes the button look up its price again, so the catalog's 150 replaces what the
    // row had set.
    noAds->SetProductKey(ProductKeyType::GoldSmall);
    EXPECT_EQ(noAds->priceText->text(), "150 MIRT");
    EXPECT_EQ(noAds->ProductKey(), ProductKeyType::GoldSmall);
}

// Walks one button through a cancelled and then a confirmed purchase. The 350 tokens pay the price
// of 300 once, and the reply leaves 50.
TEST_F(IAPButtonTest, ConfirmedPurchaseShowsProcessingThenPurchasedAndRefreshesByNameAfterwards) {
    LoadCatalog();
    SetPoints(350);
    IAPButton* button = Make(ProductKeyType::NoAds, 300.0f, true);

    Tap(*button);
    ASSERT_TRUE(popup.object->activeSelf());
    EXPECT_EQ(popup.title->text(), "Confirm Purchase?");
    // Cancelling must leave the button usable, since the second half of the test taps it again.
    Tap(*popup.cancel);
    EXPECT_FALSE(popup.object->activeSelf());
    EXPECT_TRUE(log().Contains("Purchase cancelled by user"));
    EXPECT_TRUE(Pressable(button));
    EXPECT_EQ(Purchases(), 0u);

    Engine::FakeHttpAnswer slow = AccountTest::Answer(200, kBoughtLeaving50);
    // Ten frames of delay keep the request open long enough to see the processing state.
    slow.delayFrames = 10;
    Http().Script("POST", kPurchaseUrl, slow);
    Tap(*button);
    Tap(*popup.confirm);
    EXPECT_FALSE(popup.object->activeSelf());
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_FALSE(Pressable(button));
    EXPECT_TRUE(SpinnerShown(button));
    EXPECT_EQ(Feedback(button), "Processing...");

    // Stops on the frame the spinner goes, before the delayed calls have run. The limit of 30
    // frames lets a purchase that never ends fail the checks instead of hanging the test.
    for (int frame = 0; frame < 30 && SpinnerShown(button); ++frame)
        Step();
    EXPECT_EQ(Feedback(button), "✅ Purchased!");
    EXPECT_FALSE(SpinnerShown(button));
    EXPECT_FALSE(Pressable(button)) << "the new balance arrived during the purchase and left the button off";
    // The two follow-ups are scheduled by method name, so their pending state can be asked for
    // with the same names.
    EXPECT_TRUE(button->IsInvoking("ClearFeedback"));
    EXPECT_TRUE(button->IsInvoking("RefreshButtonState"));
    EXPECT_TRUE(log().Contains("[IAPButton] Set feedback text to: ✅ Purchased!"));

    // 1.6 s passes the clearing at 1.5 s but not the refresh at 2 s, so the text is empty in
    // between. The next 0.5 s makes 2.1 s and passes the refresh too.
    StepSeconds(1.6);
    EXPECT_EQ(Feedback(button), "") << "cleared 1.5 s after the outcome";
    StepSeconds(0.5);
    EXPECT_FALSE(button->IsInvoking("RefreshButtonState"));
    EXPECT_EQ(Feedback(button), "Not enough tokens") << "50 tokens left after the refresh 2 s later";
    EXPECT_FALSE(Pressable(button));
}

// Both buttons can be afforded, so whatever differs between them comes from the failure alone.
TEST_F(IAPButtonTest, AFailureShowsOnlyOnItsOwnButtonForThreeSecondsThenTheStateIsRefreshed) {
    LoadCatalog();
    SetPoints(1000);
    IAPButton* noAds = Make(ProductKeyType::NoAds, 300.0f, false);
    IAPButton* gold = Make(ProductKeyType::GoldSmall, -300.0f, false);
    Http().Script("POST", kPurchaseUrl,
                  AccountTest::Answer(200, R"({"success":false,"message":"Out of stock"})"));

    Tap(*gold);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning, "Confirmation popup not assigned! Purchasing directly."));
    // Waits for the failure's own delayed call, which marks the frame the outcome arrived.
    for (int frame = 0; frame < 30 && !gold->IsInvoking("ClearFeedback"); ++frame)
        Step();
    EXPECT_EQ(Feedback(gold), "❌ Out of stock");
    EXPECT_FALSE(SpinnerShown(gold));
    EXPECT_EQ(Feedback(noAds), "") << "the other product's button shows nothing";
    EXPECT_TRUE(Pressable(noAds));
    // The failure reaches both buttons, and each compares the product with its own key: the
    // GoldSmall button shows the reason, the NoAds button logs that it ignores it.
    for (const char* line :
         {"[IAPButton] OnPurchaseFailed called for: GoldSmall, Reason: Out of stock",
          "[IAPButton] Ignoring failure for different product: GoldSmall (mine is NoAds)",
          "[IAPButton] Loading spinner hidden", "[IAPButton] Feedback shown: ❌ Out of stock"})
        EXPECT_TRUE(log().Contains(line)) << line;
    EXPECT_FALSE(Pressable(gold)) << "off until the refresh";

    // At 2 s the failure text is still up, where a success text would have gone at 1.5 s. Another
    // 1.1 s makes 3.1 s and passes the refresh.
    StepSeconds(2.0);
    EXPECT_EQ(Feedback(gold), "❌ Out of stock");
    StepSeconds(1.1);
    EXPECT_EQ(Feedback(gold), "");
    EXPECT_TRUE(Pressable(gold)) << "refreshed 3 s after the failure";
}

// The reply takes 5 s, so everything up to the long step happens while the first purchase is still
// open.
TEST_F(IAPButtonTest, ATokenChangeAndASecondTapDuringThePurchaseSendNoSecondPurchase) {
    LoadCatalog();
    SetPoints(1000);
    IAPButton* button = Make(ProductKeyType::NoAds, 300.0f, true);
    Engine::FakeHttpAnswer slow = AccountTest::Answer(200, kBoughtLeaving50);
    slow.delaySeconds = 5.0;
    Http().Script("POST", kPurchaseUrl, slow);

    Tap(*button);
    Tap(*popup.confirm);
    ASSERT_EQ(Purchases(), 1u);
    SetPoints(2000);  // a points fetch landing while the purchase runs
    EXPECT_FALSE(Pressable(button)) << "a token change does not re-enable a button whose purchase runs";
    EXPECT_EQ(Feedback(button), "Processing...");
    // Neither the button nor the place of the closed popup's confirm button may start another
    // purchase.
    Tap(*button);
    EXPECT_FALSE(popup.object->activeSelf());
    Tap(*popup.confirm);
    EXPECT_EQ(Purchases(), 1u) << "one purchase, one spend";

    // 6 s passes the reply at 5 s, and the further 2.1 s passes the refresh that follows a
    // success. The reply's 50 tokens have then replaced the 2000 set in between.
    StepSeconds(6.0);
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_FALSE(button->IsPurchasing());
    StepSeconds(2.1);
    EXPECT_FALSE(Pressable(button)) << "50 tokens left";
}

// The failure arrives while the button's object is inactive, so the subscription to the outcome
// must outlive being hidden. Otherwise the button would come back still purchasing and could not
// be used.
TEST_F(IAPButtonTest, HiddenWhileItsPurchaseRunsItStillHearsTheOutcomeAndIsUsableWhenShownAgain) {
    LoadCatalog();
    SetPoints(1000);
    IAPButton* button = Make(ProductKeyType::NoAds, 300.0f, true);
    Engine::FakeHttpAnswer slow = AccountTest::Answer(200, R"({"success":false,"message":"Try later"})");
    slow.delaySeconds = 1.0;
    Http().Script("POST", kPurchaseUrl, slow);
    Tap(*button);
    Tap(*popup.confirm);
    ASSERT_TRUE(button->IsPurchasing());

    button->gameObject()->SetActive(false);  // the offer closed while it runs
    // The reply comes after 1 s and a failure's refresh 3 s later, so 5 s covers both while the
    // button is hidden.
    StepSeconds(5.0);
    button->gameObject()->SetActive(true);
    EXPECT_FALSE(button->IsPurchasing());
    EXPECT_FALSE(SpinnerShown(button));
    EXPECT_TRUE(Pressable(button));
    EXPECT_EQ(Feedback(button), "");
}

// Sets nothing but the product key, so the price, feedback, spinner and popup references are all
// null and the purchase has to run to its end without them.
TEST_F(IAPButtonTest, AButtonWithoutTextsOrSpinnerLogsTheMissingFeedbackText) {
    LoadCatalog();
    SetPoints(1000);
    tw().world().BeginCreationBatch();
    Engine::Button* own = ButtonAt("Bare", root, {0.0f, 0.0f});
    own->gameObject()->AddComponent<IAPButton>()->productKey = ProductKeyType::GoldSmall;
    tw().world().EndCreationBatch();
    Step();
    Http().Script("POST", kPurchaseUrl, AccountTest::Answer(500, ""));

    Tap(*own);
    // Long enough for the failed request to end and for the refresh 3 s after it.
    StepSeconds(8.0);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error, "[IAPButton] feedbackText is null! Cannot show message."));
    EXPECT_TRUE(own->interactable) << "refreshed after the failure";
}

}  // namespace
}  // namespace ScreensTest
