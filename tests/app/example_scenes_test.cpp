// The two example scenes started as main() starts them with --scene: the loader starts the chosen scene
// instead of the game, and the player presses its buttons. The ads scene drives the ads manager and shows
// the results in toasts and on its log text; the purchases scene buys through the purchase manager and
// marks the bought product's panel.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/loading/game_loading.h"
#include "framework/system_message/system_message.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "monetization/ads/ad_dummy_controller.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/settings/monetization.h"
#include "screens/examples/ads_manager_example_script.h"
#include "screens/examples/iap_example_script.h"
#include "screens/examples/item_panel_script.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

class ExampleScenesTest : public GameStartTest {
protected:
    // The game as main() starts it with these arguments, on the phone screen, with the start-up modules
    // run and the loader not yet done: a test may change their outcome (the module switch, the settings).
    void StartWith(const std::vector<std::string>& arguments) {
        // gtest's ASSERT macros return from the enclosing function, which has to be void for that.
        // This is why the start is separate from the helpers that return a script.
        const CommandLineOutcome outcome = ParseCommandLine(arguments);
        ASSERT_TRUE(outcome.options) << outcome.text;
        tw().platform().screen->SetSize(kScreenWidth, kScreenHeight);
        StartTheGame(WorldOptionsOf(*outcome.options));
    }
    // Past the loading screen (two seconds and its fade).
    void PastTheLoadingScreen() { StepSeconds(3.0); }

    // The two markers in angle brackets keep "no toast" apart from a toast's words, so a test can
    // compare one string for both. Visibility is checked before the text is read, because the text
    // alone does not tell whether its panel is showing.
    static std::string Toast() {
        SystemMessage* messages = SystemMessage::Instance();
        if (messages == nullptr || messages->messageText == nullptr) return "<no system messages>";
        if (!messages->messagePanelRectTransform->gameObject()->activeInHierarchy()) return "<hidden>";
        return messages->messageText->text();
    }
    // New lines are put on top, so this is the newest one: "second line\nfirst line" gives "second
    // line". Without a newline, find returns npos and substr returns the whole text.
    static std::string TopLine(const Engine::Text* text) {
        const std::string& all = text->text();
        return all.substr(0, all.find('\n'));
    }
    // The dynamic_cast gives null both for a missing handler and for one of another type, so
    // either case ends as a null overlay, which the tests assert against before using it.
    static AdDummyController* Overlay() {
        auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }
    // The script type is named by the caller, because it cannot be deduced from the canvas name.
    // The result is null when no object has that name.
    template <typename Script>
    static Script* FindScript(const char* canvas) {
        Engine::GameObject* object = Engine::GameObject::Find(canvas);
        return object != nullptr ? object->GetComponent<Script>() : nullptr;
    }
};

class AdsExampleSceneTest : public ExampleScenesTest {
protected:
    // The canvas is looked up only after the loading screen has passed. A test that has to change
    // settings between the start and the scene calls these steps itself. The caller checks the
    // result for null.
    AdsManagerExampleScript* StartTheAdsScene() {
        StartWith({"--scene", "ads"});
        PastTheLoadingScreen();
        return FindScript<AdsManagerExampleScript>("Ads Example Canvas");
    }
};

TEST_F(AdsExampleSceneTest, StartsInsteadOfTheGameWithEachTypeTitledByItsProviderAndEveryButtonLive) {
    AdsManagerExampleScript* script = StartTheAdsScene();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Ads Example");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(UIController::FindPage<UIMainMenu>(), nullptr) << "the game scene is not loaded";
    EXPECT_EQ(Engine::GameObject::Find("Loading Screen"), nullptr);

    EXPECT_EQ(script->bannerTitleText->text(), "Banner (Dummy)");
    EXPECT_EQ(script->interstitialTitleText->text(), "Interstitial (Dummy)");
    EXPECT_EQ(script->rewardVideoTitleText->text(), "Rewarded Video (Dummy)");
    // The list holds pointers to the script's three button groups, so the real buttons are checked
    // and no group is copied.
    for (const auto* buttons :
         {&script->bannerButtons, &script->interstitialButtons, &script->rewardVideoButtons})
        for (const Engine::Button* button : *buttons)
            EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(script->levelPlayObject->activeSelf()) << "no LevelPlay provider here";

    // The log panel opens and closes; the application's log lines go on top.
    EXPECT_FALSE(script->logPanelObject->activeSelf());
    Tap(*script->logOpenButton);
    EXPECT_TRUE(script->logPanelObject->activeInHierarchy());
    // These lines go through the engine's log without naming the script, so their arrival on its
    // text shows that it listens to the log.
    Engine::Debug::Log("first line");
    Engine::Debug::LogWarning("second line");
    // The whole text is compared, not just the top line, so a line left over from the start-up
    // would fail the check.
    EXPECT_EQ(script->logText->text(), "second line\nfirst line") << "emptied at the start";
    Tap(*script->logCloseButton);
    EXPECT_FALSE(script->logPanelObject->activeSelf());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

TEST_F(AdsExampleSceneTest, TheAdButtonsDriveTheAdsManagerAndReportInToastsAndOnTheLog) {
    AdsManagerExampleScript* script = StartTheAdsScene();
    ASSERT_NE(script, nullptr);
    AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    const Engine::Text* logText = script->logText;

    // Hiding comes first so that the show press has something to change. A banner that was already
    // up would otherwise satisfy the second check without the press.
    Tap(*script->bannerButtons[1]);  // hide
    EXPECT_FALSE(overlay->bannerObject->activeSelf());
    Tap(*script->bannerButtons[0]);  // show
    EXPECT_TRUE(overlay->bannerObject->activeSelf());

    // In this group button 0 asks whether an ad is loaded, button 1 requests one and button 2
    // shows it. The request has to come before the question for the answer to be "loaded".
    Tap(*script->interstitialButtons[1]);  // request
    Tap(*script->interstitialButtons[0]);  // is it loaded?
    EXPECT_EQ(Toast(), "Interstitial is loaded");
    EXPECT_EQ(TopLine(logText), "[AdsManager]: Interstitial is loaded");
    Tap(*script->interstitialButtons[2]);  // show, however soon after the start
    ASSERT_TRUE(overlay->interstitialObject->activeSelf());
    Tap(*overlay->interstitialCloseButton);
    // The result line is looked for one frame after the overlay's button was pressed; the two
    // video endings below do the same.
    Step();
    EXPECT_EQ(TopLine(logText), "[AdsManager]: Interstitial is displayed!");

    Tap(*script->rewardVideoButtons[1]);  // request
    Tap(*script->rewardVideoButtons[0]);
    EXPECT_EQ(Toast(), "RV is loaded");
    EXPECT_EQ(TopLine(logText), "[AdsManager]: RV is loaded");
    Tap(*script->rewardVideoButtons[2]);
    ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());
    Tap(*overlay->rewardedVideoCloseButton);  // closed without the reward
    Step();
    EXPECT_EQ(TopLine(logText), "[AdsManager]: Reward isn't received");
    // The video is requested again before it is shown a second time, so the two endings, closed
    // and rewarded, each follow a request of their own.
    Tap(*script->rewardVideoButtons[1]);
    Tap(*script->rewardVideoButtons[2]);
    ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());
    Tap(*overlay->rewardedVideoGetRewardButton);
    Step();
    EXPECT_EQ(TopLine(logText), "[AdsManager]: Reward is received");

    // Destroying is seen in the same way as hiding: the overlay's banner object is inactive.
    Tap(*script->bannerButtons[2]);  // destroy
    EXPECT_FALSE(overlay->bannerObject->activeSelf());
}

TEST_F(AdsExampleSceneTest, TheConsentButtonsLogTheStubsAnswersAndToastThem) {
    AdsManagerExampleScript* script = StartTheAdsScene();
    ASSERT_NE(script, nullptr);
    Tap(*script->umpStatusButton);
    EXPECT_EQ(TopLine(script->logText), "UMP Status: Unknown");
    EXPECT_EQ(Toast(), "Unknown");
    // The log line and the toast carry different words for this answer, so each is compared with
    // its own text.
    Tap(*script->umpRequirementButton);
    EXPECT_EQ(TopLine(script->logText), "UMP Requirement: false");
    EXPECT_EQ(Toast(), "Non-personalized");
    // The wait is taken from the script's own constant plus one second, so it follows a change of
    // the toast's length. Toast() then reports the hidden panel, whatever text is left on it.
    StepSeconds(AdsManagerExampleScript::kToastSeconds + 1.0);
    EXPECT_EQ(Toast(), "<hidden>") << "a five-second toast";
    // No text is compared after this press; the count of logged errors is what covers it.
    Tap(*script->umpResetButton);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(AdsExampleSceneTest, AnAdTypeServedByNoProviderHasItsButtonsRefusePresses) {
    // StartTheAdsScene is not used here, because the provider has to change after the start has
    // created the settings and before the scene builds its titles and buttons.
    StartWith({"--scene", "ads"});
    ASSERT_NE(Monetization::GetAdsSettings(), nullptr);
    Monetization::GetAdsSettings()->bannerType = AdProvider::Disable;
    // The last check reads an inactive banner as a refused press, which means something only if
    // the banner is not up beforehand.
    AdsManager::HideBanner();
    PastTheLoadingScreen();
    AdsManagerExampleScript* script = FindScript<AdsManagerExampleScript>("Ads Example Canvas");
    ASSERT_NE(script, nullptr);
    AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);

    EXPECT_EQ(script->bannerTitleText->text(), "Banner (Disable)");
    for (const Engine::Button* button : script->bannerButtons)
        EXPECT_FALSE(button->IsInteractable());
    // The interstitial buttons serve as the control: turning off one ad type must not lock
    // another.
    for (const Engine::Button* button : script->interstitialButtons)
        EXPECT_TRUE(button->IsInteractable());
    Tap(*script->bannerButtons[0]);
    EXPECT_FALSE(overlay->bannerObject->activeSelf()) << "the show press was refused";
}

// In the loader's manual mode the scene lets the loading screen go, with monetization on or off; off, the
// titles and buttons stay as built.
class AdsExampleLoadingTest : public AdsExampleSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdsExampleLoadingTest, TheLoadingScreenEndsWhateverTheModuleSwitch) {
    const bool monetizationActive = GetParam();
    StartWith({"--scene", "ads"});
    // Manual control and the module switch are both set after the start-up modules have run and
    // before the loader is done, which is the gap StartWith leaves open.
    GameLoading::EnableManualControl();
    Monetization::SetIsModuleActive(monetizationActive);
    PastTheLoadingScreen();
    EXPECT_EQ(Engine::GameObject::Find("Loading Screen"), nullptr) << "the loading screen stayed up";
    AdsManagerExampleScript* script = FindScript<AdsManagerExampleScript>("Ads Example Canvas");
    ASSERT_NE(script, nullptr);
    // With the module off, the title has no provider in brackets, since the script leaves it as
    // the scene built it.
    EXPECT_EQ(script->bannerTitleText->text(), monetizationActive ? "Banner (Dummy)" : "Banner");
    EXPECT_EQ(script->rewardVideoTitleText->text(),
              monetizationActive ? "Rewarded Video (Dummy)" : "Rewarded Video");
    EXPECT_TRUE(script->bannerButtons[0]->IsInteractable());
    // Waits for the whole reminder period, because a scene that never reported itself ready would
    // be named in the log only after that time.
    StepSeconds(GameLoading::kReadyToHideReminderSeconds);
    EXPECT_FALSE(log().Contains("forget to call MarkAsReadyToHide"));
}

// Bool() runs the test with false and with true. The naming function makes the two results end in
// "Inactive" and "Active" instead of an index.
INSTANTIATE_TEST_SUITE_P(ModuleSwitch, AdsExampleLoadingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Active" : "Inactive"; });

TEST_F(AdsExampleSceneTest, OnceDestroyedTheScriptPutsNoMoreLinesOnTheLogText) {
    AdsManagerExampleScript* script = StartTheAdsScene();
    ASSERT_NE(script, nullptr);
    // The text is fetched while the script still exists, because the script must not be read after
    // it is destroyed, while its text is still needed for the last check.
    Engine::Text* logText = script->logText;
    Engine::Debug::Log("while alive");
    EXPECT_EQ(TopLine(logText), "while alive");
    // Only the script is destroyed, not its canvas. The step lets a frame pass before the next
    // line is logged.
    Engine::Object::Destroy(script);
    Step();
    Engine::Debug::Log("after the end");
    EXPECT_EQ(TopLine(logText), "while alive");
}

TEST_F(AdsExampleSceneTest, TheLogTextKeepsOnlyTheNewestLines) {
    AdsManagerExampleScript* script = StartTheAdsScene();
    ASSERT_NE(script, nullptr);
    for (size_t line = 0; line < LogText::kMaxLines + 20; ++line)
        Engine::Debug::Logf("line {}", line);
    const std::string& text = script->logText->text();
    // kMaxLines lines have kMaxLines - 1 newlines between them. The cast is there because
    // std::count returns a signed number.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), LogText::kMaxLines - 1);
    EXPECT_EQ(TopLine(script->logText), fmt::format("line {}", LogText::kMaxLines + 19));
    // The part after the last newline is the bottom line, the oldest one kept.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "line 20");
}

class PurchasesExampleSceneTest : public ExampleScenesTest {
protected:
    IAPExampleScript* StartThePurchasesScene() {
        StartWith({"--scene", "purchases"});
        PastTheLoadingScreen();
        return FindScript<IAPExampleScript>("Purchases Example Canvas");
    }
    // The order of the keys fixes the indices the tests use: 0 is NoAds, 2 is GoldSmall, 3 is
    // GoldMedium and 4 is GoldBig. A panel that is not found is left out and shifts those after
    // it, so the tests assert a size of 5 before indexing.
    static std::vector<ItemPanelScript*> Panels() {
        std::vector<ItemPanelScript*> panels;
        for (const char* key : {"NoAds", "StarterPack", "GoldSmall", "GoldMedium", "GoldBig"}) {
            Engine::GameObject* panel = Engine::GameObject::Find(std::string("Item ") + key);
            if (panel != nullptr) panels.push_back(panel->GetComponent<ItemPanelScript>());
        }
        return panels;
    }
    // Reads the label's own switch and not its parents', so the answer does not depend on whether
    // the panel itself is showing.
    static bool Purchased(const ItemPanelScript& panel) {
        return panel.purchasedText->gameObject()->activeSelf();
    }
};

TEST_F(PurchasesExampleSceneTest, StartsWithTheDisabledDefineLineAndAPanelPerStoreProduct) {
    // Set before the start, so the check below that the loading screen is gone also covers this
    // scene in manual mode.
    GameLoading::EnableManualControl();
    IAPExampleScript* script = StartThePurchasesScene();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Purchases Example");
    EXPECT_EQ(UIController::FindPage<UIMainMenu>(), nullptr) << "the game scene is not loaded";
    EXPECT_EQ(Engine::GameObject::Find("Loading Screen"), nullptr);
    EXPECT_EQ(script->logText->text(), "IAP Define is disabled!") << "emptied at the start, then the line";

    const std::vector<ItemPanelScript*> panels = Panels();
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_EQ(panels[0]->Key(), ProductKeyType::NoAds);
    EXPECT_EQ(panels[0]->NameText()->text(), "NoAds");
    EXPECT_EQ(panels[0]->TypeText()->text(), "NonConsumable");
    EXPECT_EQ(panels[2]->TypeText()->text(), "Consumable");
    // The price is compared with the manager's answer rather than a fixed string. The next check
    // is needed because two empty strings would also be equal.
    EXPECT_EQ(panels[2]->PriceText()->text(), IAPManager::GetPriceString(ProductKeyType::GoldSmall));
    EXPECT_FALSE(panels[2]->PriceText()->text().empty());
    for (const ItemPanelScript* panel : panels)
        EXPECT_FALSE(Purchased(*panel));

    Engine::Debug::Log("a line of the application");
    EXPECT_EQ(TopLine(script->logText), "a line of the application");
    // Disabling leaves the script and its text in place, yet has to stop new lines in the way that
    // destroying does in the ads scene.
    script->SetEnabled(false);
    Engine::Debug::Log("while disabled");
    EXPECT_EQ(TopLine(script->logText), "a line of the application");
}

TEST_F(PurchasesExampleSceneTest, ABuyButtonMarksOnlyItsOwnPanelPurchased) {
    ASSERT_NE(StartThePurchasesScene(), nullptr);
    const std::vector<ItemPanelScript*> panels = Panels();
    ASSERT_EQ(panels.size(), 5u);
    ItemPanelScript& goldSmall = *panels[2];
    Tap(*goldSmall.gameObject()->GetComponentInChildren<Engine::Button>());
    StepSeconds(2.0);  // the test store completes after a second
    // Comparing addresses makes the expected value true for the bought panel alone, so one loop
    // checks both the mark and its absence on the other four.
    for (const ItemPanelScript* panel : panels)
        EXPECT_EQ(Purchased(*panel), panel == &goldSmall) << ProductKeyTypeName(panel->Key());

    // The second purchase shows that marks add up: the first panel keeps its mark, and GoldMedium,
    // which was never bought, still has none.
    Tap(*panels[4]->gameObject()->GetComponentInChildren<Engine::Button>());
    StepSeconds(2.0);
    EXPECT_TRUE(Purchased(*panels[4]));
    EXPECT_TRUE(Purchased(goldSmall));
    EXPECT_FALSE(Purchased(*panels[3]));
}

// Needs no fixture, since only the parser runs and no game is started.
TEST(ExampleSceneFlag, NamesTheSceneAndRefusesAnyOther) {
    // The value may follow as a separate argument or after an equals sign; the next line covers
    // the second form.
    EXPECT_EQ(ParseCommandLine({"--scene", "ads"}).options->exampleScene, ExampleScene::Ads);
    EXPECT_EQ(ParseCommandLine({"--scene=purchases"}).options->exampleScene, ExampleScene::Purchases);
    EXPECT_FALSE(ParseCommandLine({}).options->exampleScene) << "the game by default";
    // An unknown name, a known name in the wrong case and an empty value: the match is exact and
    // case-sensitive, and the message quotes the value as it was given.
    for (const char* wrong : {"shop", "Ads", ""}) {
        const CommandLineOutcome outcome = ParseCommandLine({"--scene", wrong});
        EXPECT_FALSE(outcome.options);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(
            outcome.text,
            fmt::format("kestrun: --scene needs ads or purchases, got '{}' (see kestrun --help)", wrong));
    }
    // The flag as the last argument has no value at all, which also ends with exit code 2.
    EXPECT_EQ(ParseCommandLine({"--scene"}).exitCode, 2);
}

}  // namespace
}  // namespace Virelo
