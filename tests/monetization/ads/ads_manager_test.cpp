// The ads manager's set-up and rules: the handlers it registers, the first interstitial's time and the gap
// after every shown ad, the interstitial's refusals, forced ads switched off once, the consent chain, and
// settings without ads settings (nothing starts and nothing breaks).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/fake_platform.h"
#include "engine/platform/i_preferences.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/save/save_controller.h"
#include "monetization/ads/ad_save.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_test.h"

namespace MonetizationTest {
namespace {

using Virelo::AdProvider;
using Virelo::AdsManager;
using Virelo::AdType;

class AdsManagerTest : public MonetizationTest {
protected:
    // The callback appends to the fixture's single list whichever ad type it is given to. Tests
    // that need to know who answered must clear the list between requests.
    Virelo::AdsManager::AdvertisementCallback Record() {
        return [this](bool value) { answers_.push_back(value); };
    }
    double Now() const { return Engine::Time::CurrentTimeAsDouble(); }

    std::vector<bool> answers_;
};

// The rows cover Dummy for all types, Dummy for one type only, everything disabled, and three
// providers that have no handler here. One use is enough to register Dummy; a disabled type passes
// without a word, while a chosen but inactive provider gets one warning per ad type.
TEST_F(AdsManagerTest, OnlyTheProvidersTheAdTypesUseGetAHandlerAndTheOthersAreNamed) {
    struct Case {
        AdProvider banner, interstitial, rewarded;
        bool dummyRegistered;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {AdProvider::Dummy, AdProvider::Dummy, AdProvider::Dummy, true, {}},
        {AdProvider::Disable, AdProvider::Disable, AdProvider::Dummy, true, {}},
        {AdProvider::Disable, AdProvider::Disable, AdProvider::Disable, false, {}},
        {AdProvider::AdMob,
         AdProvider::LevelPlay,
         AdProvider::OrvaneAdsLegacy,
         false,
         {"[AdsManager]: Banner type (AdMob) is selected, but isn't active!",
          "[AdsManager]: Interstitial type (LevelPlay) is selected, but isn't active!",
          "[AdsManager]: Rewarded Video type (OrvaneAdsLegacy) is selected, but isn't active!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Virelo::AdProviderName(c.banner)) + "/" +
                     std::string(Virelo::AdProviderName(c.interstitial)) + "/" +
                     std::string(Virelo::AdProviderName(c.rewarded)));
        AdsManager::ResetStatics();
        // The warnings are compared as a whole list below, so lines left from the previous row
        // would make this one fail.
        log().Clear();
        auto settings = DefaultSettings();
        settings->verboseLogging = true;
        settings->adsSettings->bannerType = c.banner;
        settings->adsSettings->interstitialType = c.interstitial;
        settings->adsSettings->rewardedVideoType = c.rewarded;
        // With this consent step off, the handler starts inside InitAdsManager itself, so the
        // overlay can be looked for straight away, without stepping a frame.
        settings->adsSettings->isUMPEnabled = false;
        Virelo::Monetization::SetSettings(settings);
        AdsManager::InitAdsManager(settings);
        EXPECT_EQ(AdsManager::IsProviderRegistered(AdProvider::Dummy), c.dummyRegistered);
        EXPECT_EQ(Overlay() != nullptr, c.dummyRegistered) << "the overlay comes with the handler's start";
        // Comparing the full list fixes the order banner, interstitial, rewarded video, and fails
        // on an extra warning as well as on a missing one.
        EXPECT_EQ(log().Lines(Engine::LogLevel::Warning), c.warnings);
    }
}

// The stored FIRST_LAUNCH value decides which of the two delays applies. The delays differ, 40
// against 25 seconds, so that picking the wrong one cannot go unnoticed.
TEST_F(AdsManagerTest, TheFirstInterstitialWaitsTheFirstStartDelayOnlyOnTheVeryFirstStart) {
    for (const bool laterLaunch : {false, true}) {
        SCOPED_TRACE(laterLaunch ? "later launch" : "first launch");
        AdsManager::ResetStatics();
        Engine::IPreferences& preferences = Engine::PlatformServices::Preferences();
        // The first pass leaves FIRST_LAUNCH stored, so the preferences are emptied before each
        // pass sets up its own case.
        preferences.DeleteAll();
        // Any value already present marks a later start. An unusual 7 is used so that a rewrite to
        // 1 would show in the last check.
        if (laterLaunch) preferences.SetInt("FIRST_LAUNCH", 7);
        auto settings = DefaultSettings();
        settings->adsSettings->interstitialFirstStartDelay = 40.0f;
        settings->adsSettings->interstitialStartDelay = 25.0f;
        // Time is moved on before set-up so that the delay must count from the moment of starting:
        // at about 2 s the first interstitial is due near 42, not at 40.
        StepSeconds(2.0);
        Start(settings);
        EXPECT_NEAR(AdsManager::NextInterstitialTime(), Now() + (laterLaunch ? 25.0 : 40.0), 1e-6);
        EXPECT_EQ(preferences.GetInt("FIRST_LAUNCH", 0), laterLaunch ? 7 : 1) << "stored on the first only";
    }
}

TEST_F(AdsManagerTest, WithForcedAdsOffInTheSaveTheFirstAdsLoadOnlyTheRewardedVideo) {
    // The flag goes into the save before the start because set-up reads it from there; changing it
    // afterwards would not affect which first ads are requested.
    Virelo::SaveController::GetSaveObject<Virelo::AdSave>("advertisement_forced_ad")->isForcedAdEnabled =
        false;
    std::vector<AdType> loaded;
    // The listener is added ahead of the start so that it hears the loads made during it.
    Engine::Subscription subscription =
        AdsManager::AddOnAdLoaded([&loaded](AdProvider, AdType type) { loaded.push_back(type); });
    StartWithFirstAds();
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    EXPECT_EQ(loaded, std::vector<AdType>{AdType::RewardedVideo});
    AdsManager::RequestInterstitial();
    EXPECT_EQ(loaded, std::vector<AdType>{AdType::RewardedVideo}) << "interstitials are not even loaded";
    EXPECT_FALSE(Overlay()->bannerObject->activeSelf());
    // Neither the first ads nor an explicit request to enable the banner may bring it up while the
    // saved flag is off.
    AdsManager::EnableBanner();
    EXPECT_FALSE(Overlay()->bannerObject->activeSelf());
}

// Reports are sent to the manager directly, with no ad on screen, so that only its timekeeping is
// tested.
TEST_F(AdsManagerTest, ShownAndClosedInterstitialsAndVideosRestartTheGapButBannersDoNot) {
    Start();
    const double first = AdsManager::NextInterstitialTime();
    StepSeconds(1.0);
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
        SCOPED_TRACE(std::string(Virelo::AdTypeName(type)));
        AdsManager::ReportAdDisplayed(AdProvider::Dummy, type);
        EXPECT_NEAR(AdsManager::NextInterstitialTime(), Now() + 30.0, 1e-6);
        // The pause separates the two restarts. A display at time t sets t + 30 and the close one
        // second later must set t + 31, so a close that failed to restart the gap would be a whole
        // second off.
        StepSeconds(1.0);
        AdsManager::ReportAdClosed(AdProvider::Dummy, type);
        EXPECT_NEAR(AdsManager::NextInterstitialTime(), Now() + 30.0, 1e-6);
    }
    // A gap of 5 seconds cannot be confused with the usual 30, so a restart caused by a banner
    // would clearly move the time.
    AdsManager::SetInterstitialDelay(5.0f);
    const double set = AdsManager::NextInterstitialTime();
    EXPECT_NEAR(set, Now() + 5.0, 1e-6);
    StepSeconds(1.0);
    AdsManager::ReportAdDisplayed(AdProvider::Dummy, AdType::Banner);
    AdsManager::ReportAdClosed(AdProvider::Dummy, AdType::Banner);
    // The stored time must not be touched at all, so it is compared exactly. A banner restart
    // would have set it 30 seconds ahead of the current time.
    EXPECT_EQ(AdsManager::NextInterstitialTime(), set);
    EXPECT_NE(first, set);
}

// Apart from the passing row, each row breaks a single condition. The time and extra conditions
// appear twice, with and without ignoreConditions, and only these two turn from refused to shown;
// the missing handler, missing load and forced-ads rows are refused even when conditions are
// ignored.
TEST_F(AdsManagerTest, AnInterstitialIsRefusedInOrderAndIgnoringConditionsSkipsOnlyTimeAndExtras) {
    struct Case {
        const char* name;
        bool forcedOff, noHandler, timeNotReady, extraFails, notLoaded;
        bool ignoreConditions;
        bool shown;
    };
    const Case cases[] = {
        {"all pass", false, false, false, false, false, false, true},
        {"no handler", false, true, false, false, false, true, false},
        {"too early", false, false, true, false, false, false, false},
        {"too early, ignored", false, false, true, false, false, true, true},
        {"extra condition", false, false, false, true, false, false, false},
        {"extra condition, ignored", false, false, false, true, false, true, true},
        {"not loaded", false, false, false, false, true, true, false},
        {"forced ads off", true, false, false, false, false, true, false},  // last: the save keeps it off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager::ResetStatics();
        auto settings = DefaultSettings();
        settings->adsSettings->isUMPEnabled = false;
        settings->adsSettings->bannerType = AdProvider::Disable;
        // AdMob has no handler in this set-up. The rewarded type is left as it was, so the Dummy
        // overlay still exists in that row and its interstitial panel can be seen to stay down.
        settings->adsSettings->interstitialType = c.noHandler ? AdProvider::AdMob : AdProvider::Dummy;
        // Without loading at the start, no interstitial has been requested by the time of the
        // show, which makes the "not loaded" row.
        settings->adsSettings->loadAdsOnStart = !c.notLoaded;
        Virelo::Monetization::SetSettings(settings);
        AdsManager::InitAdsManager(settings);
        StepSeconds(1.2);  // the first ads
        if (c.forcedOff) AdsManager::DisableForcedAd();
        // A delay of -1 puts the due time one second in the past, so the time check passes; 10
        // keeps it ahead of the show.
        AdsManager::SetInterstitialDelay(c.timeNotReady ? 10.0f : -1.0f);
        // Every row registers a condition, so the passing rows also prove that one returning true
        // does not block. It refers to the table entry and so must not be used after this test
        // ends.
        const int extra = AdsManager::AddExtraInterstitialCondition([&c] { return !c.extraFails; });
        answers_.clear();
        Virelo::AdDummyController* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        // The panel is hidden by hand so that its state after the call can only come from this
        // show.
        overlay->interstitialObject->SetActive(false);

        AdsManager::ShowInterstitial(Record(), c.ignoreConditions);
        EXPECT_EQ(overlay->interstitialObject->activeSelf(), c.shown);
        EXPECT_TRUE(answers_.empty()) << "answers come on the next frame";
        // One frame runs the queue. A refusal has answered false by then, while a shown
        // interstitial still owes its answer.
        Step();
        if (c.shown) {
            EXPECT_TRUE(answers_.empty()) << "a shown interstitial answers when it closes";
        } else {
            EXPECT_EQ(answers_, std::vector<bool>{false});
        }
        AdsManager::RemoveExtraInterstitialCondition(extra);
    }
}

// Each condition notes its number when asked. The second fails, so the third must not be asked,
// although it would have returned true.
TEST_F(AdsManagerTest, ExtraConditionsStopAtTheFirstThatFails) {
    Start();
    std::vector<int> asked;
    AdsManager::AddExtraInterstitialCondition([&asked] {
        asked.push_back(1);
        return true;
    });
    AdsManager::AddExtraInterstitialCondition([&asked] {
        asked.push_back(2);
        return false;
    });
    AdsManager::AddExtraInterstitialCondition([&asked] {
        asked.push_back(3);
        return true;
    });
    EXPECT_FALSE(AdsManager::CheckExtraConditions());
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
}

TEST_F(AdsManagerTest, SwitchingForcedAdsOffHappensOnceAndLeavesRewardedVideosAlone) {
    StartWithFirstAds();
    Virelo::AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->bannerObject->activeSelf()) << "the first ads show the banner";
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    int raised = 0;
    Engine::Subscription subscription = AdsManager::AddOnForcedAdDisabled([&raised] { ++raised; });

    // The call is made twice so that the second can be seen to do nothing: the event and the log
    // line must each come only once.
    AdsManager::DisableForcedAd();
    AdsManager::DisableForcedAd();
    EXPECT_EQ(raised, 1);
    const std::vector<std::string> lines = log().Lines(Engine::LogLevel::Log);
    // The matching lines are counted because a mere search of the log could not tell one message
    // from two.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "[Ads Manager]: Banners and interstitials are disabled!"), 1);
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    EXPECT_FALSE(overlay->bannerObject->activeSelf()) << "the banner goes";
    // An explicit show after the switch must not bring the banner back.
    AdsManager::ShowBanner();
    EXPECT_FALSE(overlay->bannerObject->activeSelf());
    // This was true before the switch, with no load or show in between, so the answer depends on
    // the forced-ads flag as well as on the load.
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
    // Ignoring conditions does not get past the forced-ads switch.
    AdsManager::ShowInterstitial(Record(), true);
    EXPECT_FALSE(overlay->interstitialObject->activeSelf());

    AdsManager::ShowRewardedVideo(Record());
    EXPECT_TRUE(overlay->rewardedVideoObject->activeSelf()) << "rewarded videos are not forced ads";
    // The flag is read back through the save object to show that the switch reaches the save and
    // not just the manager's memory.
    const auto saved = Virelo::SaveController::GetSaveObject<Virelo::AdSave>("advertisement_forced_ad");
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->isForcedAdEnabled);
}

// All four combinations of the two consent steps must end with the provider started, whichever of
// them are switched on.
TEST_F(AdsManagerTest, ConsentTasksRunOneByOneAndThenTheProvidersStart) {
    struct Case {
        const char* name;
        bool ump, idfa;
    };
    const Case cases[] = {
        {"none", false, false}, {"UMP", true, false}, {"IDFA", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager::ResetStatics();
        auto settings = DefaultSettings();
        settings->adsSettings->isUMPEnabled = c.ump;
        settings->adsSettings->isIDFAEnabled = c.idfa;
        Start(settings);
        // The number of frames the chain takes is not fixed, so the loop stops as soon as the
        // handler has started and gives up after 10. The handler must already be registered while
        // consent is pending, since it is used here without a null check.
        for (int frame = 0; frame < 10 && !AdsManager::GetHandler(AdProvider::Dummy)->IsInitialized();
             ++frame)
            Step();
        EXPECT_TRUE(AdsManager::GetHandler(AdProvider::Dummy)->IsInitialized());
    }
}

// The test completes the consent task itself, once for each status. Skipped lets the provider
// start just as success would; only Failed holds it back.
TEST_F(AdsManagerTest, AFailedConsentTaskStopsTheChain) {
    for (const auto status :
         {Virelo::LoadingTask::CompleteStatus::Failed, Virelo::LoadingTask::CompleteStatus::Skipped}) {
        SCOPED_TRACE(static_cast<int>(status));
        AdsManager::ResetStatics();
        auto settings = DefaultSettings();
        Virelo::Monetization::SetSettings(settings);
        AdsManager::InitAdsManager(settings);  // the UMP task is handed to the loader, which is not run
        AdsManager::OnConsentTaskCompleted(status);
        // Three frames are given so that a start that was merely late would still be noticed in
        // the failed case.
        Step(3);
        EXPECT_EQ(AdsManager::GetHandler(AdProvider::Dummy)->IsInitialized(),
                  status != Virelo::LoadingTask::CompleteStatus::Failed);
    }
}

// Covers a call made before set-up, then a set-up that finds no ads settings, then the public
// calls made on a manager that never became initialised.
TEST_F(AdsManagerTest, WithoutAdsSettingsNothingStartsAndEveryCallIsSafe) {
    EXPECT_TRUE(AdsManager::IsForcedAdEnabled()) << "before set-up";
    AdsManager::DisableForcedAd();  // before set-up: kept in memory, carried into the save at set-up
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());

    auto settings = DefaultSettings();
    settings->adsSettings = nullptr;
    Start(settings);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[AdsManager]: Settings don't exist!"));
    EXPECT_FALSE(AdsManager::IsInitialized());
    EXPECT_EQ(AdsManager::Settings(), nullptr);
    // Finding false here shows that the value set before set-up went into the save although set-up
    // then stopped at the missing settings.
    const auto saved = Virelo::SaveController::GetSaveObject<Virelo::AdSave>("advertisement_forced_ad");
    ASSERT_NE(saved, nullptr) << "the flag is read before the settings check";
    EXPECT_FALSE(saved->isForcedAdEnabled);

    AdsManager::ShowBanner();
    AdsManager::EnableBanner();
    AdsManager::DisableBanner();
    AdsManager::RequestInterstitial();
    AdsManager::RequestRewardedVideo();
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
    EXPECT_FALSE(AdsManager::IsRewardedVideoLoaded());
    // Both shows pass a callback, and the checks below rely on it: neither may be answered, not
    // even by the explicit ProcessEvents call or two seconds of frames.
    AdsManager::ShowInterstitial(Record());
    AdsManager::ShowRewardedVideo(Record());
    AdsManager::ResetInterstitialDelay();
    EXPECT_FALSE(AdsManager::TryRequestFirstAds());
    EXPECT_EQ(AdsManager::GetConsentStatus(), Virelo::ConsentRequirementStatus::Unknown);
    EXPECT_FALSE(AdsManager::IsConsentRequired());
    AdsManager::ProcessEvents();
    StepSeconds(2.0);
    EXPECT_TRUE(answers_.empty()) << "an uninitialised manager runs nothing";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[IAP Manager]: Mobile monetization is disabled!"));
}

}  // namespace
}  // namespace MonetizationTest
