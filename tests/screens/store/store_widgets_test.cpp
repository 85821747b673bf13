// The store's redeem and transfer sections of a logged-in player, the shop answered by the fake HTTP
// client and the buttons pressed through injected pointer events: the amount checks, the captions and
// balances each account state shows, the estimates, the processing state while a request runs and the
// texts of its outcomes, a guest's requests for a login, and the subscriptions gone with the widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/network/network_manager.h"
#include "account/server_progress_test.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/flow/game_events.h"
#include "screens/store/amount_panel.h"
#include "screens/store/ui_redeem_widget.h"
#include "screens/store/ui_transfer_widget.h"

namespace ScreensTest {

// A component without behaviour. TokenShopManager::Init needs a component as its host, and this
// one outlives the two widgets in the test that destroys them.
class StoreWidgetHost : public Engine::Component {
    ENGINE_COMPONENT(StoreWidgetHost, "ScreensTest.StoreWidgetHost")
};

namespace {

using AccountTest::Answer;
using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::TokenShopManager;
using Virelo::UIRedeemWidget;
using Virelo::UITransferWidget;

// The addresses are joined from the manager's own path constants, so the scripted replies and the
// request counts follow a changed path.
const std::string kCatalogUrl = std::string(AccountTest::kLoginBackend) + TokenShopManager::kCatalogPath;
const std::string kRedeemUrl = std::string(AccountTest::kLoginBackend) + TokenShopManager::kRedeemPath;
const std::string kTransferUrl = std::string(AccountTest::kLoginBackend) + TokenShopManager::kTransferPath;
// The smallest catalog the tests need: it lets the shop finish its start, and no test here buys
// the product.
constexpr const char* kCatalog = R"({"success":true,"data":{"GoldSmall":100},"catalogVersion":"1"})";
// The colour an amount field takes while its text is refused. It is compared exactly, so it has to
// match the widgets' own value.
const Engine::Color kInvalidTint{1.0f, 0.8f, 0.8f, 1.0f};

// Creates the object with a RectTransform as its transform, which is why the cast holds. It
// returns the transform, and callers take the object from it.
Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent, glm::vec2 position = {},
                            glm::vec2 size = {200.0f, 80.0f}) {
    auto* rect =
        static_cast<Engine::RectTransform*>(Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                                                name, parent != nullptr ? parent->transform() : nullptr)
                                                ->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Texts are small and sit 900 above their parent's centre, away from the places that are tapped.
// The tests read their content and not their layout.
Engine::Text* TextIn(Engine::GameObject* parent, const std::string& name) {
    return Rect(name, parent, {0.0f, 900.0f}, {10.0f, 10.0f})->gameObject()->AddComponent<Engine::Text>();
}

// The Image gives the raycaster something to hit. The caption is no raycast target, so the press
// goes to the button itself.
Engine::Button* ButtonAt(Engine::GameObject* parent, const std::string& name, glm::vec2 position) {
    Engine::RectTransform* rect = Rect(name, parent, position);
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    TextIn(rect->gameObject(), "Caption")->raycastTarget = false;
    return button;
}

// The Image makes the field a target for pointers and also carries the tint for a refused amount.
// The tests set the text from code, which is how letters get into an integer field.
Engine::InputField* FieldAt(Engine::GameObject* parent, glm::vec2 position) {
    Engine::RectTransform* rect = Rect("Amount", parent, position);
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
    field->contentType = Engine::ContentType::IntegerNumber;
    Engine::Text* text = TextIn(rect->gameObject(), "Text");
    text->raycastTarget = false;
    field->textComponent = text;
    return field;
}

// Inactive children are included, so the caption of a confirm button can be read after its panel
// has closed.
std::string Caption(const Engine::Button& button) {
    return button.gameObject()->GetComponentInChildren<Engine::Text>(true)->text();
}

// Looks at the whole chain of parents, so a field inside a closed panel counts as hidden. The
// tests use the amount field this way to tell whether a panel is open.
bool Shown(const Engine::Component& component) {
    return component.gameObject()->activeInHierarchy();
}

// SetUp builds both sections with their panels under one canvas, steps a frame and initialises the
// widgets. The shop is left unstarted, and a test that sends requests calls StartShop first.
// Balances enter through Hold and SetPoints, presses through Tap, and the results are read from
// the widgets' texts and flags and from the requests the fake client recorded.
class StoreWidgetsTest : public AccountTest::ServerProgressTest {
protected:
    void SetUp() override {
        // The base goes first, because the world, the fake platform and the network manager used
        // below come from it.
        ServerProgressTest::SetUp();
        // The input state is static, so presses injected by an earlier test would otherwise still
        // be there.
        Engine::Input::Reset();
        // The screen has the size of the root rect, and Tap passes world corners on as pointer
        // positions.
        tw().platform().screen->SetSize(1080, 1920);
        // The handler keeps the reasons in order, so a test can check both how many logins were
        // asked for and why.
        subscriptions.push_back(Virelo::GameEvents::OnLoginRequested().Subscribe(
            [this](const std::string& why) { loginRequests.push_back(why); }));
        tw().world().BeginCreationBatch();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        root = Rect("Root Canvas", nullptr, {}, {1080.0f, 1920.0f})->gameObject();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        redeem = BuildRedeem();
        transfer = BuildTransfer();
        host = Engine::GameObject::Create("Store")->AddComponent<StoreWidgetHost>();
        tw().world().EndCreationBatch();
        Step();
        // Init comes after the batch has closed and a frame has run, when every reference is
        // assigned and the components have started.
        redeem->Init();
        transfer->Init();
    }
    // Leaves no injected pointer behind for the next test.
    void TearDown() override { Engine::Input::Reset(); }

    // The redeem section on the left of the screen, its amount panel below it.
    UIRedeemWidget* BuildRedeem() {
        // At x -270 with a width of 500 the section spans -520 to -20, and the transfer section
        // spans 20 to 520. They do not overlap, and both fit the 1080 wide canvas.
        Engine::GameObject* section = Rect("Redeem", root, {-270.0f, 0.0f}, {500.0f, 1800.0f})->gameObject();
        auto* widget = section->AddComponent<UIRedeemWidget>();
        widget->redeemButton = ButtonAt(section, "Redeem Button", {0.0f, 600.0f});
        // ButtonAt has already made a caption under the button, and this finds it.
        widget->redeemButtonText = widget->redeemButton->gameObject()->GetComponentInChildren<Engine::Text>();
        widget->requirementsText = TextIn(section, "Requirements");
        Engine::GameObject* locked = Rect("Locked", section)->gameObject();
        widget->lockedPanel = locked;
        // The text lies inside the locked panel, so whether it is shown tells whether the panel
        // is.
        widget->lockedText = TextIn(locked, "Locked Text");
        widget->activePanel = Rect("Active", section)->gameObject();
        widget->currentCashText = TextIn(section, "Money");
        widget->currentRewardPointsText = TextIn(section, "Points");
        widget->currentMirtText = TextIn(section, "Tokens");
        widget->minAmountText = TextIn(section, "Min");
        // The panel covers y -500 to 500 of the section, so the section's button at 600 stays
        // clear of it. Inside, the field and the two buttons are 200 apart and 80 high.
        Engine::GameObject* panel = Rect("Redeem Panel", section, {}, {500.0f, 1000.0f})->gameObject();
        widget->redeemPanel = panel;
        widget->amountInputField = FieldAt(panel, {0.0f, 200.0f});
        widget->availableCashText = TextIn(panel, "Available");
        widget->estimatedMirtText = TextIn(panel, "Estimate");
        widget->confirmRedeemButton = ButtonAt(panel, "Confirm", {0.0f, 0.0f});
        widget->cancelRedeemButton = ButtonAt(panel, "Cancel", {0.0f, -200.0f});
        // Inside the panel as well, so closing the panel hides the error with it.
        widget->errorText = TextIn(panel, "Error");
        return widget;
    }
    // Laid out like the redeem section, but without a locked panel, a token balance or a minimum
    // text.
    UITransferWidget* BuildTransfer() {
        Engine::GameObject* section = Rect("Transfer", root, {270.0f, 0.0f}, {500.0f, 1800.0f})->gameObject();
        auto* widget = section->AddComponent<UITransferWidget>();
        widget->transferButton = ButtonAt(section, "Transfer Button", {0.0f, 600.0f});
        widget->transferButtonText =
            widget->transferButton->gameObject()->GetComponentInChildren<Engine::Text>();
        widget->requirementsText = TextIn(section, "Requirements");
        widget->currentMoneyText = TextIn(section, "Money");
        widget->currentRewardPointsText = TextIn(section, "Points");
        Engine::GameObject* panel = Rect("Transfer Panel", section, {}, {500.0f, 1000.0f})->gameObject();
        widget->transferPanel = panel;
        widget->amountInputField = FieldAt(panel, {0.0f, 200.0f});
        widget->availableRewardPointsText = TextIn(panel, "Available");
        widget->estimatedMoneyText = TextIn(panel, "Estimate");
        widget->confirmTransferButton = ButtonAt(panel, "Confirm", {0.0f, 0.0f});
        widget->cancelTransferButton = ButtonAt(panel, "Cancel", {0.0f, -200.0f});
        widget->errorText = TextIn(panel, "Error");
        return widget;
    }

    // Corners 0 and 2 are opposite each other, so half their sum is the centre: (10, 20) and (210,
    // 100) give (110, 60). The press and the release get a frame each, so that the event system
    // sees both. A hidden target is pressed at its place all the same, which is how the tests try
    // a control that should not answer.
    void Tap(const Engine::Component& target) {
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }
    // The balances as the game sets them, then its balance event.
    static void Hold(int rewardPoints, int money = 120) {
        // Both balances are set before the event is raised, because the widgets read them when
        // they hear it.
        CurrencyController::SetServerBalance(CurrencyType::RewardPoints, rewardPoints);
        CurrencyController::SetServerBalance(CurrencyType::Money, money);
        Virelo::GameEvents::OnCashChanged().Raise(money);
    }
    // The shop started on its host, as the store page starts it.
    void StartShop() {
        // The catalog reply has to be scripted before Init, which requests it.
        Http().Script("GET", kCatalogUrl, Answer(200, kCatalog));
        TokenShopManager::Init(host);
        StepSeconds(0.5);
        // A failed ASSERT leaves only this function, so the callers check HasFatalFailure before
        // they go on.
        ASSERT_TRUE(TokenShopManager::IsInitialized());
    }

    Engine::GameObject* root = nullptr;
    UIRedeemWidget* redeem = nullptr;
    UITransferWidget* transfer = nullptr;
    StoreWidgetHost* host = nullptr;
    std::vector<std::string> loginRequests;
    std::vector<Engine::Subscription> subscriptions;
};

// ---- the amount checks ----

struct AmountCase {
    // Put into the field with SetText, as if typed.
    const char* text;
    int held;             // reward points when the panel opened
    const char* problem;  // empty: valid
};

// Names a failing case in the test output as "1501" of 1500 instead of as raw bytes.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" of " << c.held;
}

// The fixture has no parameter of its own, so the parameter interface is added here and the same
// case type serves both sections.
class RedeemAmountTest : public StoreWidgetsTest, public ::testing::WithParamInterface<AmountCase> {};

// The amounts held are all at least the minimum of 1000, so the tap opens the panel. One problem
// text then decides four things together: the message, whether it shows, the confirm button and
// the tint.
TEST_P(RedeemAmountTest, TheFieldIsCheckedAsItChanges) {
    const AmountCase& c = GetParam();
    Hold(c.held);
    Tap(*redeem->redeemButton);
    ASSERT_TRUE(Shown(*redeem->amountInputField));
    // Setting the text is enough to run the check; no frame is stepped and no button pressed.
    redeem->amountInputField->SetText(c.text);
    const bool valid = std::string(c.problem).empty();
    EXPECT_EQ(redeem->errorText->text(), c.problem);
    EXPECT_EQ(Shown(*redeem->errorText), !valid);
    EXPECT_EQ(redeem->confirmRedeemButton->interactable, valid);
    EXPECT_EQ(redeem->amountInputField->GetComponent<Engine::Image>()->color,
              valid ? Engine::Color::White : kInvalidTint);
}

// The cases sit at the edges: 999 is one below the minimum, 1501 one above the 1500 held, and 1500
// itself is accepted. 99999999999 is all digits but larger than the 2147483647 an int can hold, so
// it reads as invalid and not as too much.
INSTANTIATE_TEST_SUITE_P(Cases, RedeemAmountTest,
                         ::testing::Values(AmountCase{"", 1500, "Please enter an amount"},
                                           AmountCase{"12x", 1500, "Invalid amount"},
                                           AmountCase{"99999999999", 1500, "Invalid amount"},
                                           AmountCase{"999", 1500, "Minimum amount is 1000 cash"},
                                           AmountCase{"1501", 1500, "Not enough cash available"},
                                           AmountCase{"1500", 1500, ""},
                                           // The maximum is the request's to refuse.
                                           AmountCase{"6000", 8000, ""}));

// The same checks for the transfer panel, which has no minimum beyond a positive amount.
class TransferAmountTest : public StoreWidgetsTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(TransferAmountTest, TheFieldIsCheckedAsItChanges) {
    const AmountCase& c = GetParam();
    // Any positive number of points opens this panel, so 300 is enough here.
    Hold(c.held);
    Tap(*transfer->transferButton);
    ASSERT_TRUE(Shown(*transfer->amountInputField));
    transfer->amountInputField->SetText(c.text);
    const bool valid = std::string(c.problem).empty();
    EXPECT_EQ(transfer->errorText->text(), c.problem);
    EXPECT_EQ(Shown(*transfer->errorText), !valid);
    EXPECT_EQ(transfer->confirmTransferButton->interactable, valid);
    EXPECT_EQ(transfer->amountInputField->GetComponent<Engine::Image>()->color,
              valid ? Engine::Color::White : kInvalidTint);
}

// 0 and -5 are readable numbers and get their own message, unlike "ten". Of 300 points, 301 is one
// too many, and 1 is the smallest amount accepted.
INSTANTIATE_TEST_SUITE_P(Cases, TransferAmountTest,
                         ::testing::Values(AmountCase{"", 300, "Please enter an amount"},
                                           AmountCase{"ten", 300, "Invalid amount"},
                                           AmountCase{"0", 300, "Amount must be positive"},
                                           AmountCase{"-5", 300, "Amount must be positive"},
                                           AmountCase{"301", 300, "Not enough reward points available"},
                                           AmountCase{"1", 300, ""}));

// ---- what each account state shows ----

TEST_F(StoreWidgetsTest, TheSectionsShowTheBalancesAndFollowTheirChanges) {
    // The tokens come from the network manager and the other two balances from the currency
    // controller, so the sections have to follow two sources.
    manager->SetPoints(64);
    // 400 points are below the redeem minimum of 1000 but can be transferred, so one section is
    // off while the other is on. The cash text shows the money, 75, and the button is judged by
    // the points.
    Hold(400, 75);
    EXPECT_EQ(redeem->currentCashText->text(), "75");
    EXPECT_EQ(redeem->currentRewardPointsText->text(), "400");
    EXPECT_EQ(redeem->currentMirtText->text(), "64 MIRT");
    EXPECT_FALSE(redeem->redeemButton->interactable);
    EXPECT_EQ(redeem->redeemButtonText->text(), "INSUFFICIENT CASH");
    EXPECT_EQ(redeem->minAmountText->text(), "Min: 1000 cash");
    EXPECT_EQ(transfer->currentMoneyText->text(), "75");
    EXPECT_EQ(transfer->currentRewardPointsText->text(), "400");
    EXPECT_TRUE(transfer->transferButton->interactable);
    EXPECT_EQ(transfer->transferButtonText->text(), "TRANSFER TO MONEY");
    EXPECT_EQ(transfer->requirementsText->text(), "Transfer up to 400 RP to Money, no limit");

    Tap(*redeem->redeemButton);
    EXPECT_FALSE(Shown(*redeem->amountInputField)) << "below the minimum the panel stays closed";

    // With no points left the transfer has nothing to offer, so its button goes off as well.
    Hold(0, 75);
    EXPECT_FALSE(transfer->transferButton->interactable);
    EXPECT_EQ(transfer->transferButtonText->text(), "NO REWARD POINTS");
    // A token change alone must reach the redeem section, without a balance event from the game.
    manager->SetPoints(90);
    EXPECT_EQ(redeem->currentMirtText->text(), "90 MIRT");
}

// Being locked does not turn the button off; the refusal comes when the redeem is confirmed. A new
// account is at level 1 and the lock names level 20.
TEST_F(StoreWidgetsTest, ALockedAccountWithEnoughPointsCanOpenThePanelAndHearsWhyFromTheRequest) {
    StartShop();
    ASSERT_FALSE(HasFatalFailure());
    Hold(1500);
    const std::string limit = "Unlocks after completing Level 20 (Current: Level 1)";
    EXPECT_TRUE(Shown(*redeem->lockedText));
    EXPECT_EQ(redeem->lockedText->text(), limit);
    EXPECT_EQ(redeem->requirementsText->text(), limit);
    EXPECT_TRUE(redeem->redeemButton->interactable) << "1500 points open the panel even while locked";
    EXPECT_EQ(redeem->redeemButtonText->text(), "REDEEM CASH");

    Tap(*redeem->redeemButton);
    ASSERT_TRUE(Shown(*redeem->amountInputField));
    // The field opens with the minimum amount, and 1000 points at a rate of 0.72 make the estimate
    // of 720.
    EXPECT_EQ(redeem->amountInputField->text(), "1000");
    EXPECT_EQ(redeem->availableCashText->text(), "Available: 1500 cash");
    EXPECT_EQ(redeem->estimatedMirtText->text(), "Estimated: +720 MIRT") << "the shop's rate";
    EXPECT_FALSE(Shown(*redeem->errorText));
    // The refusal is there right after the tap, and the count below shows that nothing was sent:
    // the shop turns a locked account down before it makes a request.
    Tap(*redeem->confirmRedeemButton);
    EXPECT_EQ(redeem->errorText->text(), std::string("Redeem failed: ") + TokenShopManager::kRedeemLocked);
    EXPECT_TRUE(Shown(*redeem->errorText));
    EXPECT_TRUE(Shown(*redeem->amountInputField)) << "a failure leaves the panel open";
    // The processing state has to be undone after a failure too, or the player could not try
    // again.
    EXPECT_TRUE(redeem->confirmRedeemButton->interactable);
    EXPECT_EQ(Caption(*redeem->confirmRedeemButton), "CONFIRM REDEEM");
    EXPECT_TRUE(RequestsTo(kRedeemUrl).empty());

    TokenShopManager::UnlockRedeem();
    // Called by hand so that the section reads the lock again. The requirements line then changes
    // from the unlock condition to the daily limits.
    redeem->CheckAvailability();
    EXPECT_FALSE(Shown(*redeem->lockedText));
    EXPECT_EQ(redeem->requirementsText->text(), "Daily Limit: 1000 - 5000 cash");
}

// The shop is not started here, so the estimates work without its catalog.
TEST_F(StoreWidgetsTest, TheEstimatesFollowTheField) {
    Hold(8000);
    Tap(*redeem->redeemButton);
    // 1234 x 0.72 is 888.48 and 1002 x 0.72 is 721.44, both shown without the fraction. An empty
    // field has no amount, so a dash takes the number's place.
    for (const auto& [text, estimate] : std::vector<std::pair<const char*, const char*>>{
             {"1234", "Estimated: +888 MIRT"}, {"1002", "Estimated: +721 MIRT"}, {"", "Estimated: - MIRT"}}) {
        redeem->amountInputField->SetText(text);
        EXPECT_EQ(redeem->estimatedMirtText->text(), estimate) << text;
    }
    // The redeem panel is still open; the two sections keep their panels independently.
    Tap(*transfer->transferButton);
    EXPECT_EQ(transfer->amountInputField->text(), "8000") << "every point held";
    EXPECT_EQ(transfer->availableRewardPointsText->text(), "Available: 8000 RP");
    EXPECT_EQ(transfer->estimatedMoneyText->text(), "Estimated: +8000 Money");
    // A transfer is one to one, so the estimate repeats the amount.
    transfer->amountInputField->SetText("50");
    EXPECT_EQ(transfer->estimatedMoneyText->text(), "Estimated: +50 Money");
    // Text that is no whole number gives the dash again, not the 5 it starts with.
    transfer->amountInputField->SetText("5x");
    EXPECT_EQ(transfer->estimatedMoneyText->text(), "Estimated: - Money");
}

// ---- requests and their outcomes ----

TEST_F(StoreWidgetsTest, ARedeemHoldsThePanelWhileItRunsAndClosesItWhenPaid) {
    // Started and unlocked first, since a locked account would be refused before any request.
    StartShop();
    ASSERT_FALSE(HasFatalFailure());
    TokenShopManager::UnlockRedeem();
    manager->SetPoints(100);
    Hold(1500);
    Engine::FakeHttpAnswer paid = Answer(200, R"({"message":"Redeemed successfully","tokenAfterClaim":820})");
    // One second of delay holds the request open while the processing state is checked.
    paid.delaySeconds = 1.0;
    Http().Script("POST", kRedeemUrl, paid);

    Tap(*redeem->redeemButton);
    // The amount is the 1000 the panel opened with.
    Tap(*redeem->confirmRedeemButton);
    ASSERT_EQ(RequestsTo(kRedeemUrl).size(), 1u);
    EXPECT_EQ(Caption(*redeem->confirmRedeemButton), "PROCESSING...");
    // The confirm button, the cancel button and the field are off together, so the panel can
    // neither be closed nor changed while its request runs.
    EXPECT_FALSE(redeem->confirmRedeemButton->interactable);
    EXPECT_FALSE(redeem->cancelRedeemButton->interactable);
    EXPECT_FALSE(redeem->amountInputField->interactable);
    Tap(*redeem->confirmRedeemButton);
    EXPECT_EQ(RequestsTo(kRedeemUrl).size(), 1u) << "a second press sends nothing";

    // 2 s passes the reply at 1 s.
    StepSeconds(2.0);
    EXPECT_FALSE(Shown(*redeem->amountInputField)) << "a paid redeem closes the panel";
    // Read while the panel is closed: the caption and the controls have to be restored for the
    // next time it opens.
    EXPECT_EQ(Caption(*redeem->confirmRedeemButton), "CONFIRM REDEEM");
    EXPECT_TRUE(redeem->cancelRedeemButton->interactable);
    EXPECT_TRUE(redeem->amountInputField->interactable);
    // The reply names no cash balance, so the 1000 redeemed are taken from the 1500 held. The
    // tokens are the reply's 820, which is the 100 held plus 720. The 500 points left are below
    // the minimum, so the section's button goes off.
    EXPECT_EQ(redeem->currentRewardPointsText->text(), "500");
    EXPECT_EQ(redeem->currentMirtText->text(), "820 MIRT");
    EXPECT_EQ(redeem->redeemButtonText->text(), "INSUFFICIENT CASH");
}

TEST_F(StoreWidgetsTest, APendingRedeemLeavesThePanelOpenWithTheReviewTextAndFewerPoints) {
    // A redeem held for review is neither a success nor a failure: the points are gone, but no
    // tokens have arrived.
    StartShop();
    ASSERT_FALSE(HasFatalFailure());
    TokenShopManager::UnlockRedeem();
    Hold(4500);
    // 4500 held less 4200 redeemed gives the 300 in the reply.
    Http().Script("POST", kRedeemUrl, Answer(200, R"({"pendingReview":true,"cashBalanceAfterClaim":300})"));
    Tap(*redeem->redeemButton);
    redeem->amountInputField->SetText("4200");
    Tap(*redeem->confirmRedeemButton);
    StepSeconds(1.0);
    // The panel stays open because the review message is shown in its error text, which would be
    // hidden with it.
    EXPECT_TRUE(Shown(*redeem->amountInputField));
    EXPECT_TRUE(Shown(*redeem->errorText));
    EXPECT_EQ(redeem->errorText->text(),
              "Redeem of 4200 RP submitted. Your MIRT will arrive after a quick review.");
    EXPECT_EQ(redeem->currentRewardPointsText->text(), "300");
    EXPECT_EQ(Caption(*redeem->confirmRedeemButton), "CONFIRM REDEEM");
}

// Sets the two sections side by side: the redeem section puts its own words before a reason, the
// transfer section shows the reason alone.
TEST_F(StoreWidgetsTest, OnlyARedeemFailureIsPrefixed) {
    StartShop();
    ASSERT_FALSE(HasFatalFailure());
    TokenShopManager::UnlockRedeem();
    Hold(8000);
    Tap(*redeem->redeemButton);
    // 6000 passes the field's check, which knows no maximum, and is then refused by the request's
    // limit of 5000.
    redeem->amountInputField->SetText("6000");
    Tap(*redeem->confirmRedeemButton);
    EXPECT_EQ(redeem->errorText->text(), "Redeem failed: Maximum redeem amount is 5000 cash");
    // Raised directly to reach the case without a reason, where a general sentence replaces the
    // prefix.
    TokenShopManager::OnRedeemFailed().Raise("");
    EXPECT_EQ(redeem->errorText->text(), "Redeem failed. Please try again later.");

    // The status is 200, but the body reports no success and no balances, so the shop treats the
    // transfer as failed and passes the message on.
    Http().Script("POST", kTransferUrl, Answer(200, R"({"message":"Points not transferred"})"));
    Tap(*transfer->transferButton);
    Tap(*transfer->confirmTransferButton);
    StepSeconds(1.0);
    EXPECT_EQ(transfer->errorText->text(), "Points not transferred") << "as the shop says it";
    EXPECT_TRUE(Shown(*transfer->errorText));
    EXPECT_TRUE(Shown(*transfer->amountInputField));
    EXPECT_EQ(Caption(*transfer->confirmTransferButton), "CONFIRM TRANSFER");
    EXPECT_TRUE(transfer->confirmTransferButton->interactable);
    // A failed transfer must leave the points untouched.
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 8000);
}

// Moves 200 of 300 points: 300 - 200 leaves 100, and 120 + 200 makes 320, which are the balances
// in the reply.
TEST_F(StoreWidgetsTest, ATransferClosesThePanelAndShowsTheNewBalances) {
    StartShop();
    ASSERT_FALSE(HasFatalFailure());
    Hold(300, 120);
    Http().Script(
        "POST", kTransferUrl,
        Answer(200,
               R"({"success":true,"earnedBalanceAfterTransfer":100,"purchasedBalanceAfterTransfer":320})"));
    Tap(*transfer->transferButton);
    transfer->amountInputField->SetText("200");
    Tap(*transfer->confirmTransferButton);
    StepSeconds(1.0);
    EXPECT_FALSE(Shown(*transfer->amountInputField));
    EXPECT_EQ(transfer->currentRewardPointsText->text(), "100");
    EXPECT_EQ(transfer->currentMoneyText->text(), "320");
    // The money is shown in both sections, so a transfer has to update the redeem section as well.
    EXPECT_EQ(redeem->currentCashText->text(), "320");
    EXPECT_EQ(Caption(*transfer->confirmTransferButton), "CONFIRM TRANSFER");
}

// ---- guests ----

TEST_F(StoreWidgetsTest, AGuestIsAskedToLogInInsteadOfRequesting) {
    // Both panels are opened as a logged-in player first, so that the change to a guest has
    // something to close.
    Hold(1500);
    Tap(*redeem->redeemButton);
    Tap(*transfer->transferButton);
    ASSERT_TRUE(Shown(*redeem->amountInputField));
    ASSERT_TRUE(Shown(*transfer->amountInputField));
    // The widgets follow the session change at once; no frame is stepped before the checks.
    manager->StartGuestSession();
    EXPECT_FALSE(Shown(*redeem->amountInputField)) << "becoming a guest closes both panels";
    EXPECT_FALSE(Shown(*transfer->amountInputField));
    EXPECT_FALSE(Shown(*redeem->lockedText));
    EXPECT_EQ(redeem->requirementsText->text(), "Create an account to redeem");
    EXPECT_EQ(redeem->redeemButtonText->text(), "LOGIN TO REDEEM");
    // The buttons stay on for a guest, because they now lead to the login instead of a panel. The
    // balance does not matter for this.
    EXPECT_TRUE(redeem->redeemButton->interactable);
    EXPECT_EQ(redeem->currentMirtText->text(), "0 MIRT");
    EXPECT_EQ(transfer->requirementsText->text(), "Create an account to transfer");
    EXPECT_EQ(transfer->transferButtonText->text(), "LOGIN TO TRANSFER");
    EXPECT_TRUE(transfer->transferButton->interactable);

    // Each button raises the login request with its own reason, in the order of the taps, and the
    // panels stay closed.
    Tap(*redeem->redeemButton);
    Tap(*transfer->transferButton);
    EXPECT_EQ(loginRequests,
              (std::vector<std::string>{"Login to unlock Redeem", "Login to unlock Transfer"}));
    EXPECT_FALSE(Shown(*redeem->amountInputField));
    EXPECT_FALSE(Shown(*transfer->amountInputField));

    // A panel left open by code: its confirm closes it and asks for the login too.
    redeem->redeemPanel->SetActive(true);
    // The guest check has to sit in the confirm step as well as in the section's button, since a
    // panel can be open without that button.
    transfer->transferPanel->SetActive(true);
    Step();
    Tap(*redeem->confirmRedeemButton);
    Tap(*transfer->confirmTransferButton);
    EXPECT_FALSE(Shown(*redeem->amountInputField));
    EXPECT_FALSE(Shown(*transfer->amountInputField));
    // Two requests came from the section buttons and two from the confirm buttons.
    EXPECT_EQ(loginRequests.size(), 4u);
    EXPECT_TRUE(RequestsTo(kRedeemUrl).empty());
    EXPECT_TRUE(RequestsTo(kTransferUrl).empty());
}

// Cancelling goes through the pointer like the other presses, and 1500 points are enough to open
// both panels.
TEST_F(StoreWidgetsTest, TheCancelButtonsCloseThePanels) {
    Hold(1500);
    Tap(*redeem->redeemButton);
    Tap(*redeem->cancelRedeemButton);
    EXPECT_FALSE(Shown(*redeem->amountInputField));
    Tap(*transfer->transferButton);
    Tap(*transfer->cancelTransferButton);
    EXPECT_FALSE(Shown(*transfer->amountInputField));
}

// The events are static and outlive the widgets, so a handler left behind would be called with a
// destroyed widget. The counts are taken as differences, because other listeners may be subscribed
// too.
TEST_F(StoreWidgetsTest, DestroyedWidgetsHearNothingMore) {
    Hold(1500);
    const size_t redeemHandlers = TokenShopManager::OnRedeemFailed().HandlerCount();
    const size_t transferHandlers = TokenShopManager::OnTransferFailed().HandlerCount();
    const size_t cashHandlers = Virelo::GameEvents::OnCashChanged().HandlerCount();
    Engine::GameObject::Destroy(redeem->gameObject());
    Engine::GameObject::Destroy(transfer->gameObject());
    // The counts are read a frame after Destroy, when the widgets are gone.
    Step();
    EXPECT_EQ(TokenShopManager::OnRedeemFailed().HandlerCount(), redeemHandlers - 1);
    EXPECT_EQ(TokenShopManager::OnTransferFailed().HandlerCount(), transferHandlers - 1);
    // Both widgets listen to the cash event, so it loses two handlers where the two failure events
    // lose one each.
    EXPECT_EQ(Virelo::GameEvents::OnCashChanged().HandlerCount(), cashHandlers - 2);
    // Nothing is checked after this: the point is that raising the events with the widgets gone
    // ends without a crash.
    Hold(2000);
    TokenShopManager::OnRedeemFailed().Raise("late");
    TokenShopManager::OnTransferSuccess().Raise(1, 2);
}

}  // namespace
}  // namespace ScreensTest
