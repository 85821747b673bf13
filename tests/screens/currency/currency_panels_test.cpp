// The currency displays: the simple panel that follows one currency, the pooled collapsing panel and its
// sizes, and the controller that hides a panel whose amount stays at 0.
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "framework/currency/currency_controller.h"
#include "screens/currency/currency_screens_test.h"
#include "screens/currency/currency_ui.h"
#include "screens/currency/currency_ui_controller.h"
#include "screens/currency/currency_ui_helper.h"
#include "screens/currency/currency_ui_panel_simple.h"

namespace ScreensTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::CurrencyUIPanelSimple;

// Changes balances through the currency controller and checks what the displays draw, log and hide
// in response. The simple panel is created complete inside a creation batch and then follows a
// currency by subscription. The collapsing panel is tested twice: driven directly, and made from a
// registered template by the controller that owns its hiding timer. Log lines are counted as well
// as texts, since a panel that handles a change twice would still show the right amount.
class CurrencyPanelsTest : public CurrencyScreensTest {
protected:
    // A panel made as a page makes it: fields set in the creation batch, so it initialises when created.
    CurrencyUIPanelSimple* Panel(CurrencyType type, bool updateOnChange = true, bool formatted = true) {
        tw().world().BeginCreationBatch();
        Engine::RectTransform* rect = Rect("Coins Panel", root_);
        auto* panel = rect->gameObject()->AddComponent<CurrencyUIPanelSimple>();
        panel->currencyType = type;
        panel->updateOnChange = updateOnChange;
        panel->useFormattedAmount = formatted;
        panel->text = TextIn(rect->gameObject(), "Amount");
        panel->icon = Rect("Icon", rect->gameObject())->gameObject()->AddComponent<Engine::Image>();
        tw().world().EndCreationBatch();
        return panel;
    }
};

TEST_F(CurrencyPanelsTest, ThePanelDrawsItsCurrencyWhenCreatedAndFollowsItsChanges) {
    struct Case {
        bool formatted;
        const char* drawn;
    };
    // Each pass puts Money back to 100 and makes its own panel: 100 + 1400 = 1500, drawn as 1.5K
    // or 1500.
    for (const Case& c : {Case{true, "1.5K"}, Case{false, "1500"}}) {
        SCOPED_TRACE(c.drawn);
        CurrencyController::SetAmount(CurrencyType::Money, 100);
        CurrencyUIPanelSimple* panel = Panel(CurrencyType::Money, true, c.formatted);
        EXPECT_TRUE(panel->IsInitialised());
        EXPECT_EQ(panel->TextValue(), "100");
        EXPECT_EQ(panel->IconSprite(), "icon_coin");
        EXPECT_EQ(panel->Rect(), Engine::RectTransform::Of(panel->transform()));
        CurrencyController::Add(CurrencyType::Money, 1400);
        EXPECT_EQ(panel->TextValue(), c.drawn);
        // The old panel must be gone before the next pass. Still subscribed, it would log the
        // second change to 1500 too and make the count below 3.
        Engine::GameObject::Destroy(panel->gameObject());
        Step();
    }
    // The log runs on across both passes, so 2 means one line for each panel.
    EXPECT_EQ(LinesWith("[CurrencyUIPanelSimple:Coins Panel] Activated - subscribed to Money changes"), 2u);
    EXPECT_EQ(
        LinesWith(
            "[CurrencyUIPanelSimple:Coins Panel] OnCurrencyAmountChanged fired for Money, new amount=1500"),
        2u);
}

TEST_F(CurrencyPanelsTest, WithoutUpdateOnChangeThePanelWarnsOnceAndDrawsOnlyWhenAsked) {
    CurrencyUIPanelSimple* panel = Panel(CurrencyType::Money, false);
    panel->Init();  // a page's Init after the creation's: once only
    CurrencyController::Add(CurrencyType::Money, 50);
    // The text keeps the amount drawn at creation, although the balance is now 150.
    EXPECT_EQ(panel->TextValue(), "100");
    EXPECT_EQ(
        LinesWith("[CurrencyUIPanelSimple:Coins Panel] updateOnChange is FALSE - will not subscribe to Money "
                  "changes"),
        1u);
    // Redraw reads the current balance itself, so it works without a subscription.
    panel->Redraw();
    EXPECT_EQ(panel->TextValue(), "150");
    EXPECT_EQ(LinesWith("[CurrencyUIPanelSimple] Updated Money amount: 150"), 1u);
}

// The in-game page subscribes its panel on every showing: a change must still draw, and log, once.
TEST_F(CurrencyPanelsTest, SubscribingAgainDoesNotDrawTwiceAndUnsubscribingStopsFollowing) {
    CurrencyUIPanelSimple* panel = Panel(CurrencyType::Money);
    // Creation has already subscribed this panel, so these are repeat calls and must not add
    // handlers.
    panel->Subscribe();
    panel->Subscribe();
    CurrencyController::Add(CurrencyType::Money, 1);
    EXPECT_EQ(LinesWith("OnCurrencyAmountChanged fired for Money"), 1u);
    // The change to 102 is missed, so the text stays at 101. After subscribing again the next
    // change draws the whole balance, 103, rather than adding to the old text.
    panel->Unsubscribe();
    CurrencyController::Add(CurrencyType::Money, 1);
    EXPECT_EQ(panel->TextValue(), "101");
    panel->Subscribe();
    CurrencyController::Add(CurrencyType::Money, 1);
    EXPECT_EQ(panel->TextValue(), "103");
}

TEST_F(CurrencyPanelsTest, AnotherCurrencyTypeFollowsOnlyTheNewCurrency) {
    CurrencyUIPanelSimple* panel = Panel(CurrencyType::Money);
    // The switch has to redraw amount and icon at once and also give up the Money subscription.
    panel->SetCurrencyType(CurrencyType::RewardPoints);
    EXPECT_EQ(panel->TextValue(), "5");
    EXPECT_EQ(panel->IconSprite(), "icon_cash");
    CurrencyController::Add(CurrencyType::Money, 10);
    EXPECT_EQ(panel->TextValue(), "5");
    CurrencyController::Add(CurrencyType::RewardPoints, 10);
    EXPECT_EQ(panel->TextValue(), "15");
    // The text alone would not show a leftover Money handler that redraws the same 5 points; the
    // log would.
    EXPECT_EQ(LinesWith("OnCurrencyAmountChanged fired for Money"), 0u);
}

TEST_F(CurrencyPanelsTest, SetAmountWritesTheGivenAmountShortOrPlain) {
    CurrencyUIPanelSimple* panel = Panel(CurrencyType::Money);
    // The amount differs from the balance of 100, so the text must come from the argument and not
    // from the controller.
    panel->SetAmount(1234567, true);
    EXPECT_EQ(panel->TextValue(), "1.23M");
    panel->SetAmount(1234567, false);
    EXPECT_EQ(panel->TextValue(), "1234567");
}

TEST(CurrencyUIHelperTest, PanelSizesFollowTheTextLengthAndOutsideTheTableTheWidest) {
    // The index is the text length minus one: "7" has one character and uses index 0, 200 wide,
    // while "1.23K" has five and uses index 4, 285 wide. Indexes of -1 and 6 check that values off
    // either end get the 300 width.
    const std::pair<int, float> cases[] = {{-1, 300.0f}, {0, 200.0f}, {1, 215.0f}, {2, 240.0f},
                                           {3, 268.0f},  {4, 285.0f}, {5, 300.0f}, {6, 300.0f}};
    for (const auto& [index, width] : cases) {
        EXPECT_EQ(Virelo::CurrencyUIHelper::GetPanelSize(index), glm::vec2(width, 115.0f)) << index;
    }
}

class CurrencyUITest : public CurrencyPanelsTest {
protected:
    // The name under which the template is registered and by which the controller finds it; both
    // sides must use the same one.
    static constexpr const char* kTemplate = "Test Currency UI";

    // Static, so that it can be handed to the template library as the builder and also be called
    // by MakePanel. Both ways give the same panel.
    static void BuildPanel(Engine::GameObject* object) {
        auto* panel = object->AddComponent<Virelo::CurrencyUI>();
        panel->text = TextIn(object, "Text");
        panel->icon = Rect("Icon", object)->gameObject()->AddComponent<Engine::Image>();
    }
    // The panel comes back without a currency; the caller has to pass one to Init.
    Virelo::CurrencyUI* MakePanel() {
        tw().world().BeginCreationBatch();
        Engine::GameObject* object = Rect("Currency UI", root_)->gameObject();
        BuildPanel(object);
        tw().world().EndCreationBatch();
        return object->GetComponent<Virelo::CurrencyUI>();
    }
};

TEST_F(CurrencyUITest, ThePanelIsSizedByItsTextAndFoldsAwayWhenHidden) {
    CurrencyController::SetAmount(CurrencyType::Money, 1234);
    Virelo::CurrencyUI* panel = MakePanel();
    panel->Init(CurrencyController::GetCurrency(CurrencyType::Money));
    EXPECT_EQ(panel->Text()->text(), "1.23K");
    EXPECT_EQ(panel->Rect()->sizeDelta(), glm::vec2(285.0f, 115.0f));
    EXPECT_EQ(panel->Icon()->sprite, "icon_coin");
    // Init leaves the panel transparent but at full height, so it takes up its place in the layout
    // before Show fades it in.
    EXPECT_EQ(panel->Group()->alpha, 0.0f);
    EXPECT_EQ(panel->Layout()->preferredHeight, 115.0f);
    panel->SetAmount(7);
    EXPECT_EQ(panel->Rect()->sizeDelta(), glm::vec2(200.0f, 115.0f));

    panel->Show();
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(panel->Group()->alpha, 1.0f);
    panel->Hide();
    // Hiding runs in two parts, fade and then fold. After 0.35 s the fade is done and some height
    // is left; another 0.35 s finishes the fold and switches the object off.
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(panel->Group()->alpha, 0.0f);
    EXPECT_TRUE(panel->IsActive()) << "the height folds before the panel goes";
    EXPECT_GT(panel->Layout()->preferredHeight, 0.0f);
    StepSeconds(0.35);
    EXPECT_EQ(panel->Layout()->preferredHeight, 0.0f);
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(CurrencyUITest, UnderTheControllerAPanelAtZeroHidesAfterFiveSecondsUnlessTheAmountChangesFirst) {
    // The check keeps a repeated run in the same process from registering the name twice.
    if (!Engine::TemplateLibrary::Has(kTemplate))
        Engine::TemplateLibrary::Register<Engine::RectTransform>(kTemplate, BuildPanel);
    tw().world().BeginCreationBatch();
    Engine::RectTransform* column = Rect("Currencies", root_);
    auto* controller = column->gameObject()->AddComponent<Virelo::CurrencyUIController>();
    controller->panelObject = kTemplate;
    controller->parentTrasnform = Engine::Ref<Engine::RectTransform>(column->gameObject(), column);
    tw().world().EndCreationBatch();
    // Emptied before Init, so that the controller starts with one funded currency and one at zero.
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 0);
    controller->Init({&CurrencyController::GetCurrency(CurrencyType::Money),
                      &CurrencyController::GetCurrency(CurrencyType::RewardPoints)});
    ASSERT_TRUE(controller->HasPanel(CurrencyType::Money));
    EXPECT_FALSE(controller->HasPanel(CurrencyType::RewardPoints)) << "no amount, no panel";

    // 100 - 100 = 0 starts the hiding timer. The gain comes at 3 s, and the check at 6 s is past
    // the five seconds, so a timer still running would have hidden the panel.
    CurrencyController::Spend(CurrencyType::Money, 100);
    StepSeconds(3.0);
    CurrencyController::Add(CurrencyType::Money, 5);
    StepSeconds(3.0);
    // The pointer is kept to look at the object after the controller has let the panel go.
    Virelo::CurrencyUI* panel = controller->ShowPanel(CurrencyType::Money);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive()) << "the gain cancelled the hiding";

    CurrencyController::Spend(CurrencyType::Money, 5);
    // Just short of five seconds the panel must still be there; one second more passes the limit.
    StepSeconds(4.9);
    EXPECT_TRUE(controller->HasPanel(CurrencyType::Money));
    StepSeconds(1.0);
    EXPECT_FALSE(controller->HasPanel(CurrencyType::Money));
    // The controller drops the panel when hiding begins, and the object goes inactive later, after
    // fade and fold.
    StepSeconds(1.0);
    EXPECT_FALSE(panel->IsActive());

    CurrencyController::Add(CurrencyType::RewardPoints, 3);
    EXPECT_TRUE(controller->HasPanel(CurrencyType::RewardPoints)) << "a change brings a panel";
    controller->HidePanel(CurrencyType::RewardPoints);
    EXPECT_FALSE(controller->HasPanel(CurrencyType::RewardPoints));
    // The balance is 3, so it is the hiding, and not a lack of money, that makes ShowPanel return
    // null.
    EXPECT_EQ(controller->ShowPanel(CurrencyType::RewardPoints), nullptr) << "a hidden type gets nothing";
}

}  // namespace
}  // namespace ScreensTest
