// The Dummy provider's overlay, pressed as a player presses it (injected pointer events): its build, the
// banner's edge, the buttons acting on the press, the reports each one makes, and the loaded flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_test.h"

namespace MonetizationTest {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Virelo::AdProvider;
using Virelo::AdsManager;
using Virelo::AdType;

class AdDummyControllerTest : public MonetizationTest {
protected:
    // The screen gets its size before the base set-up runs, and that size equals the canvas
    // scaler's reference resolution. Canvas units and screen pixels therefore match, which lets
    // the tests compare world corners directly with sizes such as 84 and 1080.
    void SetUp() override {
        tw().platform().screen->SetSize(1080, 1920);
        MonetizationTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Watch();
    }

    // The manager's events, heard again after a reset of its statics.
    void Watch() {
        // Both callbacks write into the fixture's lists through this, and the subscriptions are
        // kept as members so that they last for the whole test. A test that resets the manager's
        // statics must call Watch again before it expects any entries.
        closed_ =
            AdsManager::AddOnAdClosed([this](AdProvider, AdType type) { closedTypes_.push_back(type); });
        displayed_ = AdsManager::AddOnAdDisplayed(
            [this](AdProvider, AdType type) { displayedTypes_.push_back(type); });
    }

    // Corners 0 and 2 are diagonally opposite, so half their sum is the middle of the rectangle:
    // (0, 0) and (1080, 84) give (540, 42).
    static glm::vec2 Centre(Engine::Component& target) {
        const auto corners = RectTransform::Of(target.transform())->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // A finger on the button: the press is a frame, the release the next.
    void PressDown(Engine::Component& target) {
        Engine::Input::InjectPointerDown(Centre(target));
        Step();
    }
    // The centre is worked out anew from the target, whose panel may already have been hidden by
    // the press. The rectangle must still be readable then, so the button object has to outlive
    // its own click.
    void Release(Engine::Component& target) {
        Engine::Input::InjectPointerUp(Centre(target));
        Step();
    }
    // The object needs a direct "Text" child that carries a text component; neither lookup is
    // checked before it is used.
    static const std::string& Caption(GameObject* object) {
        return object->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>()->text();
    }

    std::vector<AdType> closedTypes_;
    std::vector<AdType> displayedTypes_;
    // Filled by the callbacks handed to the show calls, while the two lists above are filled by
    // the manager's events. Keeping them apart lets a test check the event and the caller's answer
    // separately.
    std::vector<bool> answers_;
    Engine::Subscription closed_;
    Engine::Subscription displayed_;
};

// The first ads have already run when the overlay is examined, which is why the banner is up while
// the two full-screen panels are still down.
TEST_F(AdDummyControllerTest, TheOverlayIsBuiltOverEverythingWithItsPanelsHidden) {
    StartWithFirstAds();
    Virelo::AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    GameObject* root = overlay->gameObject();
    EXPECT_EQ(root->name(), "[ADS DUMMY CANVAS]");
    EXPECT_TRUE(root->keptAcrossLoads());
    auto* canvas = root->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 9999);
    auto* scaler = root->GetComponent<Engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1080.0f, 1920.0f));

    EXPECT_FALSE(overlay->interstitialObject->activeSelf());
    EXPECT_FALSE(overlay->rewardedVideoObject->activeSelf());
    EXPECT_TRUE(overlay->bannerObject->activeSelf()) << "the first ads show the banner";
    EXPECT_EQ(overlay->bannerRect->sizeDelta().y, 84.0f);
    EXPECT_EQ(Caption(overlay->bannerObject), "TEST BANNER");
    EXPECT_EQ(overlay->bannerObject->GetComponent<Engine::Image>()->color,
              (Engine::Color{0.207f, 0.305f, 0.717f, 1.0f}));
    EXPECT_EQ(overlay->interstitialObject->GetComponent<Engine::Image>()->color,
              (Engine::Color{0.211f, 0.211f, 0.321f, 1.0f}));
    EXPECT_EQ(overlay->interstitialObject->transform()
                  ->Find("Title")
                  ->gameObject()
                  ->GetComponent<Engine::Text>()
                  ->text(),
              "TEST INTERSTITIAL");
    EXPECT_EQ(overlay->rewardedVideoObject->transform()
                  ->Find("Title")
                  ->gameObject()
                  ->GetComponent<Engine::Text>()
                  ->text(),
              "TEST REWARDED VIDEO");
    EXPECT_EQ(Caption(overlay->rewardedVideoGetRewardButton->gameObject()), "GET REWARD");
    EXPECT_EQ(Caption(overlay->rewardedVideoCloseButton->gameObject()), "CLOSE");
    // Sizes and positions from here on are in canvas units, measured against the 1080 by 1920
    // reference.
    auto* reward = RectTransform::Of(overlay->rewardedVideoGetRewardButton->transform());
    EXPECT_EQ(reward->sizeDelta(), glm::vec2(600.0f, 200.0f));
    EXPECT_EQ(reward->anchoredPosition(), glm::vec2(0.0f, 600.0f));
    EXPECT_EQ(RectTransform::Of(overlay->interstitialCloseButton->transform())->anchoredPosition(),
              glm::vec2(0.0f, 360.0f));
}

TEST_F(AdDummyControllerTest, TheBannerSitsOnTheEdgeTheSettingsName) {
    for (const auto position : {Virelo::BannerPosition::Top, Virelo::BannerPosition::Bottom}) {
        SCOPED_TRACE(std::string(Virelo::BannerPositionName(position)));
        // Each position needs a set-up of its own, so the manager's static state is dropped before
        // the new settings go in.
        AdsManager::ResetStatics();
        auto settings = DefaultSettings();
        settings->adsSettings->dummyContainer.bannerPosition = position;
        StartWithFirstAds(settings);
        const auto corners = Overlay()->bannerRect->GetWorldCorners();
        const float bottom = corners[0].y;
        const float top = corners[1].y;
        // With a height of 84, a top banner spans 1836 to 1920 and a bottom one 0 to 84. Half a
        // pixel of tolerance absorbs rounding in the layout.
        EXPECT_NEAR(top - bottom, 84.0f, 0.5f);
        if (position == Virelo::BannerPosition::Top) {
            EXPECT_NEAR(top, 1920.0f, 0.5f);
        } else {
            EXPECT_NEAR(bottom, 0.0f, 0.5f);
        }
        EXPECT_NEAR(corners[2].x - corners[0].x, 1080.0f, 0.5f) << "across the whole width";
    }
}

TEST_F(AdDummyControllerTest, ClosingTheInterstitialOnThePressReportsShownThenClosed) {
    StartWithFirstAds();
    Virelo::AdDummyController* overlay = Overlay();
    // The true makes the call ignore the time and extra conditions, so the show does not depend on
    // how much of the start delay has passed.
    AdsManager::ShowInterstitial([this](bool shown) { answers_.push_back(shown); }, true);
    ASSERT_TRUE(overlay->interstitialObject->activeSelf());
    // Only the last entry is compared, because the list may also hold displays reported while the
    // first ads were starting.
    EXPECT_EQ(displayedTypes_.back(), AdType::Interstitial);
    Step();

    PressDown(*overlay->interstitialCloseButton);
    // This check has to sit between PressDown and Release: after the release, a button that acted
    // on the release would pass as well.
    EXPECT_FALSE(overlay->interstitialObject->activeSelf()) << "closed on the press, before the release";
    EXPECT_EQ(closedTypes_, std::vector<AdType>{AdType::Interstitial});
    Release(*overlay->interstitialCloseButton);
    // The caller's answer travels through the manager's queue and needs a frame, so it is read
    // after the stepping is done, unlike the panel's state.
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded()) << "loaded flags are never cleared";
}

// Each button is pressed in a fresh set-up. Afterwards a second click and a contrary report are
// sent, and neither the answer list nor the closed list may grow.
TEST_F(AdDummyControllerTest, GetRewardReportsTrueCloseReportsFalseAndOnlyTheFirstCounts) {
    struct Case {
        const char* button;
        bool rewarded;
    };
    for (const Case& c : {Case{"GET REWARD", true}, Case{"CLOSE", false}}) {
        SCOPED_TRACE(c.button);
        AdsManager::ResetStatics();
        // Subscribing comes after the reset, which drops earlier listeners, and before the start,
        // so that nothing raised from then on is missed.
        Watch();
        answers_.clear();
        closedTypes_.clear();
        StartWithFirstAds();
        Virelo::AdDummyController* overlay = Overlay();
        AdsManager::ShowRewardedVideo([this](bool rewarded) { answers_.push_back(rewarded); });
        ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());
        Step();
        Virelo::PressButton& button =
            c.rewarded ? *overlay->rewardedVideoGetRewardButton : *overlay->rewardedVideoCloseButton;
        PressDown(button);
        Release(button);
        EXPECT_FALSE(overlay->rewardedVideoObject->activeSelf());
        EXPECT_EQ(closedTypes_, std::vector<AdType>{AdType::RewardedVideo});
        EXPECT_EQ(answers_, std::vector<bool>{c.rewarded});

        overlay->OnGetRewardClicked();  // the panel is down: nothing
        // The opposite value is reported on purpose: after GET REWARD, a late report that got
        // through would turn {true} into {true, false}, which the next comparison would catch.
        AdsManager::ReportReward(!c.rewarded);
        Step();
        EXPECT_EQ(answers_, std::vector<bool>{c.rewarded});
        EXPECT_EQ(closedTypes_.size(), 1u);
        // Showing and closing the video leaves it counted as loaded, so a following show needs no
        // new request.
        EXPECT_TRUE(AdsManager::IsRewardedVideoLoaded());
    }
}

}  // namespace
}  // namespace MonetizationTest
