// Upgrade rows of a logged-in player, pressed through injected pointer events, with purchases answered by
// the fake HTTP client: the server's purchase and the lock it holds on every row, and a server without the
// upgrade endpoint, after which the purchase is made locally. Also the value's shortest form.
#include "screens/upgrades/ui_upgrade_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/server_progress_test.h"
#include "account/upgrades/upgrade_api.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::UIUpgradeItem;
using Virelo::UpgradeApi;
using Virelo::Upgrades::UpgradeType;

// Both the scripted answers and the request counts use this one address, so a purchase sent
// anywhere else would meet no script and leave the count at 0.
const std::string kUpgradeUrl = std::string(AccountTest::kLoginBackend) + UpgradeApi::kUpgradePath;

// The test upgrades' Damage at its second stage (price 20 for the third), Money confirmed at 70.
constexpr const char* kBought =
    R"({"success":true,"type":"damage","level":1,"value":2,"price":10,)"
    R"("upgradeLevels":{"damage":1,"fireAt":0,"health":0},)"
    R"("upgradeValues":{"damage":2,"fireAt":2,"health":10},"purchasedCash":70,"earnedCash":0})";

// Builds two upgrade rows, Damage and FireRate, under one raycast canvas on top of the logged-in
// session of the base fixture. A test sets the money, scripts an answer for kUpgradeUrl, taps a
// row and steps frames, then compares the stored money and upgrade value with what the row shows.
class UpgradeRowsTest : public AccountTest::ServerProgressTest {
protected:
    // The base set-up runs first, since the lines after it already use its world. References and
    // Init are filled in inside the creation batch, before the first Step, so no frame runs on a
    // half-built row. That closing Step also gives the canvas and rows a frame before the first
    // tap.
    void SetUp() override {
        ServerProgressTest::SetUp();
        Engine::Input::Reset();
        tw().platform().screen->SetSize(1080, 1920);
        tw().world().BeginCreationBatch();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* root = Rect("Root Canvas", nullptr)->gameObject();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        damage_ = Row(root, UpgradeType::Damage, -150.0f);
        fireRate_ = Row(root, UpgradeType::FireRate, 150.0f);
        tw().world().EndCreationBatch();
        Step();
    }

    // Input state is static and outlives the fixture, so a pointer left down by a failed assertion
    // would otherwise reach the next test.
    void TearDown() override { Engine::Input::Reset(); }

    static Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent) {
        return static_cast<Engine::RectTransform*>(
            Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                name, parent != nullptr ? parent->transform() : nullptr)
                ->transform());
    }
    // The y offset keeps the two buttons apart: each is 100 high and their centres lie 300 apart,
    // at -150 and 150, so a tap at one centre cannot land on the other. The two sprite names are
    // plain markers that let a test tell which background the row chose.
    static UIUpgradeItem* Row(Engine::GameObject* root, UpgradeType type, float y) {
        Engine::RectTransform* rect = Rect("Row", root);
        auto* row = rect->gameObject()->AddComponent<UIUpgradeItem>();
        row->valueText = Rect("Value", rect->gameObject())->gameObject()->AddComponent<Engine::Text>();
        row->costText = Rect("Cost", rect->gameObject())->gameObject()->AddComponent<Engine::Text>();
        Engine::RectTransform* buy = Rect("Buy", rect->gameObject());
        buy->SetSizeDelta({200.0f, 100.0f});
        buy->SetAnchoredPosition({0.0f, y});
        row->buttonImage = buy->gameObject()->AddComponent<Engine::Image>();
        row->upgradeButton = buy->gameObject()->AddComponent<Engine::Button>();
        row->interactableButtonSprite = "usable";
        row->disabledButtonSprite = "unusable";
        row->Init(type);
        return row;
    }
    // Corners 0 and 2 are diagonal, so their mean is the button's centre, and it is used as a
    // screen point without conversion. Press and release each get their own Step, because the
    // event system has to see the pointer down in one frame and up in a later one. A tap therefore
    // costs two frames, which matters when an answer is delayed.
    void Tap(UIUpgradeItem& row) {
        const auto corners = Engine::RectTransform::Of(row.upgradeButton->transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }
    // Reads the upgrade held by the controller rather than the row's text, so a stale label and a
    // wrong stage fail different expectations.
    static float Damage() {
        return Virelo::UpgradesController::GetUpgrade<Virelo::FloatUpgrade>(UpgradeType::Damage)
            ->CurrentValue();
    }

    UIUpgradeItem* damage_ = nullptr;
    UIUpgradeItem* fireRate_ = nullptr;
};

// A local buy at price 10 would also turn 80 into 70, so the final balance alone proves little.
// The single request and the 80 still held while it is pending are what show that the server made
// this purchase.
TEST_F(UpgradeRowsTest, AServerPurchaseLocksEveryRowUntilItsAnswerBringsTheNewStage) {
    CurrencyController::SetAmount(CurrencyType::Money, 80);
    Step();
    ASSERT_TRUE(damage_->upgradeButton->interactable);
    Engine::FakeHttpAnswer slow = AccountTest::Answer(200, kBought);
    // Ten frames outlast both taps, which take two frames each, so the lock is still held when the
    // second row is pressed.
    slow.delayFrames = 10;
    Http().Script("POST", kUpgradeUrl, slow);

    Tap(*damage_);
    ASSERT_EQ(RequestsTo(kUpgradeUrl).size(), 1u) << "a logged-in player buys on the server";
    ASSERT_TRUE(UpgradeApi::IsBusy());
    // Sprite and interactable are checked separately because a lock and a lack of money look
    // different: a locked row that can be paid for keeps "usable" although its button is off.
    for (UIUpgradeItem* row : {damage_, fireRate_}) {
        EXPECT_FALSE(row->upgradeButton->interactable) << "every row waits for the pending purchase";
        EXPECT_EQ(row->buttonImage->sprite, "usable") << "affordable rows keep their usable background";
    }
    Tap(*fireRate_);
    EXPECT_EQ(RequestsTo(kUpgradeUrl).size(), 1u) << "a locked row sends nothing";
    EXPECT_EQ(Money(), 80) << "nothing is spent locally";

    // The wait is capped at 30 frames, so a request that never ends fails the assertion below
    // instead of hanging the run.
    for (int frame = 0; frame < 30 && UpgradeApi::IsBusy(); ++frame)
        Step();
    ASSERT_FALSE(UpgradeApi::IsBusy());
    // The rows get one more frame after the request has ended before their texts and buttons are
    // read.
    Step();
    EXPECT_EQ(Money(), 70) << "the balance the server confirms";
    EXPECT_FLOAT_EQ(Damage(), 2.0f);
    EXPECT_EQ(damage_->valueText->text(), "2");
    EXPECT_EQ(damage_->costText->text(), "20");
    // 70 covers the next Damage price of 20, so with the lock gone nothing keeps this button off.
    EXPECT_TRUE(damage_->upgradeButton->interactable);
    EXPECT_TRUE(fireRate_->upgradeButton->interactable);
}

// The 30 is exactly the price of both remaining stages: the first buy costs 10 and leaves 20, the
// second costs 20 and leaves 0.
TEST_F(UpgradeRowsTest, AServerWithoutTheUpgradeEndpointLeavesThePurchaseToTheLocalBuy) {
    CurrencyController::SetAmount(CurrencyType::Money, 30);
    Http().Script("POST", kUpgradeUrl, AccountTest::Answer(404, ""));
    Tap(*damage_);
    for (int frame = 0; frame < 30 && UpgradeApi::IsBusy(); ++frame)
        Step();
    // The fallback flag must still be set after the failed request, since the second tap relies on
    // it to skip the server.
    ASSERT_TRUE(UpgradeApi::UseLocalFallback());
    EXPECT_EQ(Money(), 20) << "bought locally once the server turned out to have no endpoint";
    EXPECT_FLOAT_EQ(Damage(), 2.0f);

    Tap(*damage_);
    // The one request counted here is the first tap's, which got the 404.
    EXPECT_EQ(RequestsTo(kUpgradeUrl).size(), 1u) << "later purchases stay local";
    EXPECT_EQ(Money(), 0) << "a balance equal to the price buys, leaving nothing";
    EXPECT_FLOAT_EQ(Damage(), 3.0f);
    Step();
    // A value of 3 is the last stage, so there is no further price to show and the maximum text
    // takes its place.
    EXPECT_EQ(damage_->costText->text(), UIUpgradeItem::kMaxText);
    EXPECT_FALSE(damage_->upgradeButton->interactable);
    EXPECT_EQ(damage_->buttonImage->sprite, "unusable");
}

// A float as an upgrade would hold it, and the text expected on the row.
struct ValueCase {
    float value;
    const char* shown;
};

class UpgradeValueTextTest : public ::testing::TestWithParam<ValueCase> {};

// Counted in hundredths, 0.375 is 37.5 and goes up to the even 38, while 0.125 is 12.5 and goes
// down to the even 12.
TEST_P(UpgradeValueTextTest, TheValueIsRoundedToHundredthsHalvesToEvenInShortestForm) {
    EXPECT_EQ(UIUpgradeItem::FormatValue(GetParam().value), GetParam().shown);
}

// 2.675f is stored slightly below 2.675, so rounding its exact value would give 2.67; the expected
// 2.68 pins the result of taking 267.5 hundredths to the even 268. Likewise 1.005 becomes 100
// hundredths, whose trailing zeros are dropped to leave "1".
INSTANTIATE_TEST_SUITE_P(Values, UpgradeValueTextTest,
                         ::testing::Values(ValueCase{2.675f, "2.68"}, ValueCase{0.375f, "0.38"},
                                           ValueCase{0.125f, "0.12"}, ValueCase{0.625f, "0.62"},
                                           ValueCase{1.005f, "1"}, ValueCase{1.5f, "1.5"},
                                           ValueCase{2.0f, "2"}));

}  // namespace
