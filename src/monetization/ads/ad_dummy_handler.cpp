/*
 * Serves the ads manager's requests with the test overlay, which it creates only if the banner,
 * interstitial or rewarded type is set to Dummy. Load requests succeed on the spot, and shows go
 * to the overlay, whose buttons later report the result and the close. The overlay is held through
 * a reference and checked before each use, so one that has been destroyed leads to a warning and,
 * for a full-screen ad, a negative answer.
 */
#include "monetization/ads/ad_dummy_handler.h"

#include "engine/log/debug.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void AdDummyHandler::InitProviderAsync(SimpleBoolCallback done) {
    const bool verbose = Monetization::VerboseLogging();
    if (verbose) Engine::Debug::Log("[AdsManager]: Dummy Ads is trying to initialize!");
    // Without settings, or with no type set to Dummy, no overlay is built, yet the start still
    // counts as a success.
    const bool used = adsSettings != nullptr && (adsSettings->bannerType == AdProvider::Dummy ||
                                                 adsSettings->interstitialType == AdProvider::Dummy ||
                                                 adsSettings->rewardedVideoType == AdProvider::Dummy);
    if (used) {
        AdDummyController* controller = AdDummyController::CreateDummyCanvas();
        controller->Init(*adsSettings);
        controller_ = controller;
    }
    if (verbose) Engine::Debug::Log("[AdsManager]: Dummy Ads initialization complete");
    // Called before this method returns, so the handler is already initialised when InitAsync
    // comes back.
    if (done) done(true);
}

AdDummyController* AdDummyHandler::LiveController() const {
    AdDummyController* controller = controller_.Get();
    if (controller == nullptr) Engine::Debug::LogWarning("[AdsManager]: The dummy ads overlay is gone");
    return controller;
}

void AdDummyHandler::ShowBanner() {
    AdDummyController* controller = LiveController();
    if (controller == nullptr) return;
    controller->ShowBanner();
    AdsManager::ReportAdDisplayed(AdProvider::Dummy, AdType::Banner);
}

void AdDummyHandler::DestroyBanner() {
    AdDummyController* controller = LiveController();
    if (controller == nullptr) return;
    controller->HideBanner();
    AdsManager::ReportAdClosed(AdProvider::Dummy, AdType::Banner);
}

void AdDummyHandler::RequestInterstitial() {
    // The flag is set before the report, so a listener that asks at once finds the ad loaded.
    interstitialLoaded_ = true;
    AdsManager::ReportAdLoaded(AdProvider::Dummy, AdType::Interstitial);
}

// The callback is left unused because the answer goes through ReportInterstitialResult, on the
// close press or just below.
void AdDummyHandler::ShowInterstitial(AdvertisementCallback /*callback*/) {
    AdDummyController* controller = LiveController();
    if (controller == nullptr) {
        AdsManager::ReportInterstitialResult(false);  // the caller still gets its answer
        return;
    }
    controller->ShowInterstitial();
    AdsManager::ReportAdDisplayed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    rewardedVideoLoaded_ = true;
    AdsManager::ReportAdLoaded(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyHandler::ShowRewardedVideo(AdvertisementCallback /*callback*/) {
    AdDummyController* controller = LiveController();
    if (controller == nullptr) {
        // No panel means no button press to answer the request, so the refusal is reported here.
        AdsManager::ReportReward(false);
        return;
    }
    controller->ShowRewardedVideo();
    AdsManager::ReportAdDisplayed(AdProvider::Dummy, AdType::RewardedVideo);
}

}  // namespace Virelo
