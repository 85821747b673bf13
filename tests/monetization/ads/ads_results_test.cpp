// How answers reach the callers: a frame later through the queue, once per rewarded request and on every
// interstitial report, each to the callback current when reported, dropped with a destroyed owner, once
// even when one throws; the loading panel before a show; the automatic interstitial; and the load retries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_test.h"
#include "monetization/settings/monetization.h"

namespace MonetizationTest {
namespace {

using Virelo::AdProvider;
using Virelo::AdsManager;
using Virelo::AdType;

class AdsResultsTest : public MonetizationTest {
protected:
    // The callback keeps a reference to the list it is given, so the list must outlive the
    // request. Giving each request its own list shows which caller received an answer.
    AdsManager::AdvertisementCallback Record(std::vector<bool>& into) {
        return [&into](bool value) { into.push_back(value); };
    }
    std::vector<bool> answers_;
};

// Covers the time after set-up but before the first ads, when no video is available. The caller
// still gets its false one frame later; the second argument only decides whether the player sees
// the message.
TEST_F(AdsResultsTest, ARewardedVideoBeforeTheFirstAdsAnswersFalseWithTheErrorToast) {
    Start();
    AdsManager::ShowRewardedVideo(Record(answers_), true);
    EXPECT_EQ(ToastText(), "Network error. Please try again later");
    EXPECT_TRUE(answers_.empty());
    Step();
    EXPECT_EQ(answers_, std::vector<bool>{false});

    std::vector<bool> quiet;
    // The first request's message would still be there, so it is emptied to make the absence of a
    // new one visible.
    messages_->messageText->SetText("");
    AdsManager::ShowRewardedVideo(Record(quiet), false);
    Step();
    EXPECT_EQ(quiet, std::vector<bool>{false});
    EXPECT_EQ(ToastText(), "") << "no toast when not asked for";
}

TEST_F(AdsResultsTest, OnlyTheFirstReportOfARewardedRequestReachesItsCaller) {
    StartWithFirstAds();
    AdsManager::ShowRewardedVideo(Record(answers_));
    // Both reports arrive before the frame that delivers answers, so the second has to be dropped
    // even though the caller has not been called yet.
    AdsManager::ReportReward(true);
    AdsManager::ReportReward(false);
    Step();
    EXPECT_EQ(answers_, std::vector<bool>{true});
    AdsManager::ReportReward(true);
    Step();
    EXPECT_EQ(answers_, std::vector<bool>{true}) << "no request is waiting";
}

// An answer belongs to the callback that was current when the report came in, not when the queue
// runs. The first refusal is therefore delivered to first even though second has replaced it by
// then.
TEST_F(AdsResultsTest, InterstitialReportsEachQueueAnAnswerToTheCallbackCurrentThen) {
    StartWithFirstAds();
    std::vector<bool> first;
    std::vector<bool> second;
    AdsManager::SetInterstitialDelay(60.0f);
    AdsManager::ShowInterstitial(Record(first));  // refused: too early
    AdsManager::ShowInterstitial(Record(second));
    // The second callback is still current after its own refusal, so this report adds true to its
    // list and leaves the first list alone.
    AdsManager::ReportInterstitialResult(true);
    Step();
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, (std::vector<bool>{false, true}));
}

TEST_F(AdsResultsTest, NothingRunsBeforeSetUpAndCallbacksQueuedInAPassRunInThatPass) {
    AdsManager::ShowRewardedVideo(Record(answers_));  // before set-up: answered false, but queued only
    // Before set-up the queue is kept but not run; the answer stays pending and is delivered once
    // the manager has started.
    AdsManager::ProcessEvents();
    EXPECT_TRUE(answers_.empty());
    EXPECT_EQ(AdsManager::PendingEventCount(), 1u);

    StartWithFirstAds();
    EXPECT_EQ(answers_, std::vector<bool>{false});
    AdsManager::SetInterstitialDelay(60.0f);
    AdsManager::ShowInterstitial(AdsManager::AdvertisementCallback(nullptr));
    EXPECT_EQ(AdsManager::PendingEventCount(), 0u) << "a refusal without a callback queues nothing";
    std::vector<bool> chained;
    AdsManager::ShowInterstitial([&chained, this](bool value) {
        chained.push_back(value);
        AdsManager::ShowRewardedVideo(Record(chained));
        AdsManager::ReportReward(true);
    });
    // The pass is run directly, without a frame that could add another. The refusal pushes false,
    // the callback then asks for a video and reports true, and that new entry has to be reached
    // before this one call returns.
    AdsManager::ProcessEvents();
    EXPECT_EQ(chained, (std::vector<bool>{false, true})) << "the reward queued during the pass ran in it";
    EXPECT_EQ(AdsManager::PendingEventCount(), 0u);
}

TEST_F(AdsResultsTest, ACallbackThatThrowsDoesNotRunTheOthersTwice) {
    StartWithFirstAds();
    int granted = 0;
    AdsManager::SetInterstitialDelay(60.0f);
    // The throwing callback is queued ahead of the reward, so the reward is lost if the exception
    // ends the queue and granted twice if the entries are run again.
    AdsManager::ShowInterstitial([](bool) { throw std::runtime_error("a page's handler broke"); });
    AdsManager::ShowRewardedVideo([&granted](bool) { ++granted; });
    AdsManager::ReportReward(true);
    // Further frames follow so that an entry left in the queue would have the chance to run again.
    Step();  // the engine logs the exception
    Step();
    Step();
    EXPECT_EQ(granted, 1) << "the reward is granted once";
    EXPECT_EQ(AdsManager::PendingEventCount(), 0u);
}

TEST_F(AdsResultsTest, ACallbackWhoseOwnerWasDestroyedIsDroppedSilently) {
    StartWithFirstAds();
    Engine::GameObject* page = Engine::GameObject::Create("Game Over Page");
    int called = 0;
    // The third argument ties the callback to an owner; the request itself goes ahead and the
    // panel opens as usual.
    AdsManager::ShowRewardedVideo([&called](bool) { ++called; }, true, page);
    ASSERT_TRUE(Overlay()->rewardedVideoObject->activeSelf());
    // A frame passes after the call so that the page is really gone before the reward is reported.
    Engine::Object::Destroy(page);
    Step();  // the scene load takes the page; the overlay stays
    AdsManager::ReportReward(true);
    Step();
    EXPECT_EQ(called, 0);

    std::vector<bool> unowned;
    // A null owner means that the callback belongs to no object, which must not be mistaken for an
    // owner that was destroyed.
    AdsManager::ShowRewardedVideo(Record(unowned), true, nullptr);
    AdsManager::ReportReward(true);
    Step();
    EXPECT_EQ(unowned, std::vector<bool>{true});
}

TEST_F(AdsResultsTest, TheLoadingPanelPrecedesTheShowAndASupersededShowIsAnsweredFalse) {
    auto settings = DefaultSettings();
    settings->adsSettings->loadingAdDuration = 2.0f;
    settings->adsSettings->loadingMessage = "Wait for it..";
    StartWithFirstAds(settings);
    Virelo::AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);

    std::vector<bool> first;
    AdsManager::ShowRewardedVideo(Record(first));
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingStatus(), "Wait for it..");
    EXPECT_FALSE(overlay->rewardedVideoObject->activeSelf());
    StepSeconds(1.0);
    std::vector<bool> second;
    // The second request comes 1 s into the first one's 2 s wait, so it is due at about 3 s. The
    // first caller is answered at once and not left waiting.
    AdsManager::ShowRewardedVideo(Record(second));  // replaces the pending one
    Step();
    EXPECT_EQ(first, std::vector<bool>{false}) << "the replaced request still gets an answer";
    // This reaches about 2.5 s, past the moment the first request would have shown its video, so a
    // panel that is still hidden proves that the old wait was dropped.
    StepSeconds(1.5);
    EXPECT_FALSE(overlay->rewardedVideoObject->activeSelf()) << "the second waits its own 2 s";
    // Now about 3.1 s have gone by, just beyond the second request's own wait.
    StepSeconds(0.6);
    EXPECT_TRUE(overlay->rewardedVideoObject->activeSelf());
    EXPECT_FALSE(LoadingShown());
    AdsManager::ReportReward(true);
    Step();
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(first, std::vector<bool>{false});
}

TEST_F(AdsResultsTest, TheAutomaticInterstitialShowsWhenDueAndRestartsTheGapEitherWay) {
    auto settings = DefaultSettings();
    settings->adsSettings->autoShowInterstitial = true;
    settings->adsSettings->interstitialFirstStartDelay = 3.0f;
    StartWithFirstAds(settings);
    Virelo::AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->interstitialObject->activeSelf());
    // The start has already used up part of the 3 s delay, so two more seconds are enough to pass
    // it.
    StepSeconds(2.0);
    EXPECT_TRUE(overlay->interstitialObject->activeSelf());
    EXPECT_NEAR(AdsManager::NextInterstitialTime(), Engine::Time::CurrentTimeAsDouble() + 30.0, 0.6)
        << "restarted when it showed, about 3 s in";

    // The panel is hidden directly, without a close report, so that it can be seen whether the
    // next attempt opens it again.
    overlay->interstitialObject->SetActive(false);
    AdsManager::DisableForcedAd();  // refused from now on, and still the delay restarts
    AdsManager::SetInterstitialDelay(0.5f);
    StepSeconds(1.0);
    EXPECT_FALSE(overlay->interstitialObject->activeSelf());
    // The attempt falls due 0.5 s into the last second, so a restart leaves roughly 29.5 s to go,
    // within the tolerance. Without one, the due time would already be in the past.
    EXPECT_NEAR(AdsManager::NextInterstitialTime(), Engine::Time::CurrentTimeAsDouble() + 30.0, 1.0);
}

// A network whose loads fail, to drive the shared retry.
class FailingHandler final : public Virelo::AdProviderHandler {
public:
    FailingHandler() : AdProviderHandler(AdProvider::AdMob) {}
    void InitProviderAsync(Virelo::SimpleBoolCallback done) override { done(true); }
    void ShowBanner() override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    // Notes the time of the try and fails at once, handing itself over as the retry. The retry
    // runs only after a wait, so this does not call itself endlessly.
    void RequestInterstitial() override {
        tries.push_back(Engine::Time::RealtimeSinceStartupAsDouble());
        HandleLoadFailure(AdType::Interstitial, "no fill", failures_, [this] { RequestInterstitial(); });
    }
    void ShowInterstitial(AdvertisementCallback) override {}
    bool IsInterstitialLoaded() override { return false; }
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo(AdvertisementCallback) override {}
    bool IsRewardedVideoLoaded() override { return false; }

    std::vector<double> tries;

private:
    // Kept in the handler because the count of failures has to carry over from one try to the
    // next.
    int failures_ = 0;
};

TEST_F(AdsResultsTest, AFailedLoadIsRetriedAfterDoublingWaitsOfRealTimeThenGivenUp) {
    auto settings = DefaultSettings();
    settings->verboseLogging = true;
    Virelo::Monetization::SetSettings(settings);
    // The handler is used directly and is not registered with the manager. It must stay alive
    // through all the stepping, because the pending retry calls back into it.
    FailingHandler handler;
    Engine::Time::SetTimeScale(0.0f);  // real time: retries go on while the game is paused
    handler.RequestInterstitial();
    // The five waits add up to 62 s, so 70 s takes in the last retry and its failure.
    StepSeconds(70.0);
    // One first try and five retries. A further doubled wait of 64 s would end beyond the stepped
    // time, so it is the last log line checked below that shows the giving up.
    ASSERT_EQ(handler.tries.size(), 6u);
    const double waits[] = {2, 4, 8, 16, 32};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(handler.tries[i + 1] - handler.tries[i], waits[i], 0.05) << i;
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "[AdsManager]: Interstitial failed to load with error: no fill"));
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error, "[AdsManager]: Interstitial failed after 5 retries."));
}

}  // namespace
}  // namespace MonetizationTest
