// The base of an ad network's handler: set up with the monetization settings, initialised asynchronously
// once, then asked by the ads manager to show, hide and load its ads. It reports loads, displays, closes and
// results back to the ads manager. HandleLoadFailure is the shared retry of a failed load: after 2, 4, 8, 16
// and 32 s of real time, then an error.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/callbacks/simple_callbacks.h"
#include "monetization/settings/ad_types.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class AdProviderHandler {
public:
    // Shown (interstitial) or rewarded (rewarded video).
    using AdvertisementCallback = std::function<void(bool)>;
    static constexpr int kMaxLoadRetries = 5;

    explicit AdProviderHandler(AdProvider provider) : provider_(provider) {}
    virtual ~AdProviderHandler() = default;
    AdProviderHandler(const AdProviderHandler&) = delete;
    AdProviderHandler& operator=(const AdProviderHandler&) = delete;

    // The network's own start; `done` gets whether it succeeded, now or later.
    virtual void InitProviderAsync(SimpleBoolCallback done) = 0;
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;

    AdProvider Provider() const { return provider_; }
    bool IsInitialized() const { return isInitialized_; }

    void Init(std::shared_ptr<MonetizationSettings> settings);
    // true at once when already initialised; else the network's start, and on success the handler counts as
    // initialised and the ads manager hears of it.
    void InitAsync(SimpleBoolCallback done);
    // Counts the failure in `counter` and runs `retry` after 2^counter s of real time, up to 5 retries.
    void HandleLoadFailure(AdType adType, const std::string& error, int& counter, SimpleCallback retry);

protected:
    std::shared_ptr<MonetizationSettings> monetizationSettings;
    std::shared_ptr<AdsSettings> adsSettings;

private:
    AdProvider provider_;
    bool isInitialized_ = false;
};

}  // namespace Virelo
