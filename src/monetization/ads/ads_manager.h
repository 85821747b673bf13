// The process-wide ads service: one handler per ad network the settings use (only the Dummy provider
// exists here), their asynchronous start after the consent tasks, the first ads, the time of the next
// allowed interstitial, the results routed back to their callers on the main thread a frame later, and
// the saved forced-ads flag that a no-ads purchase switches off for good.
//
// Results are queued (mainThreadEvents) and run by ProcessEvents once a frame, each taken out of the queue
// before it runs, so a callback that throws loses only itself. Callers may pass an owner with a callback:
// a callback whose owner a scene load destroyed is dropped silently. Main thread only; every append comes
// from the main thread in this program.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/event/subscription.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/loading/loading_task.h"
#include "monetization/ads/ad_provider_handler.h"
#include "monetization/settings/ad_types.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class AdsManager {
public:
    using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;
    using AdsModuleCallback = std::function<void(AdProvider)>;
    using AdsEventsCallback = std::function<void(AdProvider, AdType)>;
    using AdsBoolCallback = std::function<bool()>;

    static constexpr std::string_view kSaveKey = "advertisement_forced_ad";
    static constexpr std::string_view kFirstLaunchKey = "FIRST_LAUNCH";
    static constexpr float kNetworkErrorSeconds = 2.5f;
    static constexpr std::string_view kDisabledWarning = "[IAP Manager]: Mobile monetization is disabled!";

    // Set-up, once. Settings without ads settings leave the manager uninitialised (an error).
    static void InitAdsManager(std::shared_ptr<MonetizationSettings> settings);
    static bool IsInitialized();
    // Null before set-up.
    static const AdsSettings* Settings();

    // The saved flag; true before set-up.
    static bool IsForcedAdEnabled();
    // Switches forced ads off once: the banner strip is given back, OnForcedAdDisabled is raised and the
    // banner hidden.
    static void DisableForcedAd();

    static bool IsProviderRegistered(AdProvider provider);
    static AdProviderHandler* GetHandler(AdProvider provider);

    // The next interstitial is allowed this many seconds of game time from now.
    static void SetInterstitialDelay(float seconds);
    // ... interstitialShowingDelay from now.
    static void ResetInterstitialDelay();
    static double NextInterstitialTime();

    [[nodiscard]] static Engine::Subscription AddOnForcedAdDisabled(SimpleCallback callback);
    [[nodiscard]] static Engine::Subscription AddOnModuleInitialized(AdsModuleCallback callback);
    [[nodiscard]] static Engine::Subscription AddOnAdLoaded(AdsEventsCallback callback);
    [[nodiscard]] static Engine::Subscription AddOnAdDisplayed(AdsEventsCallback callback);
    [[nodiscard]] static Engine::Subscription AddOnAdClosed(AdsEventsCallback callback);
    // Extra tests an interstitial must pass, in the order added; the id removes one.
    static int AddExtraInterstitialCondition(AdsBoolCallback condition);
    static void RemoveExtraInterstitialCondition(int id);

    static void ShowBanner();
    static void DestroyBanner();
    static void HideBanner();
    static void EnableBanner();
    static void DisableBanner();
    static void RequestInterstitial();
    static bool IsInterstitialLoaded();
    static void RequestRewardedVideo();
    static bool IsRewardedVideoLoaded();
    // The callback hears on a later frame whether the ad was shown; refusals answer false.
    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false,
                                 const Engine::Object* owner = nullptr);
    // The callback hears once on a later frame whether the player earned the reward; an unavailable video
    // answers false (with the network-error toast when showErrorMessage).
    static void ShowRewardedVideo(AdvertisementCallback callback, bool showErrorMessage = true,
                                  const Engine::Object* owner = nullptr);

    // Provider reports.
    static void ReportModuleInitialized(AdProvider provider);
    static void ReportAdLoaded(AdProvider provider, AdType type);
    static void ReportAdDisplayed(AdProvider provider, AdType type);
    static void ReportAdClosed(AdProvider provider, AdType type);
    static void ReportInterstitialResult(bool shown);
    static void ReportReward(bool rewarded);

    // Consent stubs: no consent library is present.
    static void ResetConsent();
    static ConsentRequirementStatus GetConsentStatus();
    static bool IsConsentRequired();

    // Once a frame: the queued callbacks in order (those queued meanwhile too), then the automatic
    // interstitial when it is due. Nothing before set-up.
    static void ProcessEvents();
    static size_t PendingEventCount();

    static bool IsInterstitialTimeReady();
    static bool CheckExtraConditions();
    // The handlers' start, in map order; then the first ads when loadAds.
    static void InitializeModules(bool loadAds);
    static void LoadFirstAds();
    static bool TryRequestFirstAds();

    // Each consent task's end: a failed one stops the chain; after the last, the providers start next frame.
    static void OnConsentTaskCompleted(LoadingTask::CompleteStatus status);

    static void ResetStatics();

private:
    static void HandNextConsentTask();
    static void InitializeNextModule(size_t index, bool loadAds);
    static Engine::Routine FirstAdsRoutine();
    static bool IsProviderEnabled(AdProvider provider);
    static bool IsActiveAndInitialized();
    static AdProviderHandler* ReadyHandler(AdProvider provider);
    static void AddExecutor();
    // Kills the pending show behind the loading panel, if any, and answers its caller false.
    static void CancelPendingShow();
    static void ShowAfterLoading(AdType type, AdProviderHandler& handler);
};

}  // namespace Virelo
