// The Dummy provider's handler: it stands in for an ad network, drawing test ads on an overlay of its own
// (AdDummyController) and reporting to the ads manager as a network would. Loads always succeed, and once
// a kind of ad is loaded it stays loaded.
#pragma once

#include "engine/core/ref.h"
#include "monetization/ads/ad_dummy_controller.h"
#include "monetization/ads/ad_provider_handler.h"

namespace Virelo {

class AdDummyHandler final : public AdProviderHandler {
public:
    AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

    void InitProviderAsync(SimpleBoolCallback done) override;
    void ShowBanner() override;
    void DestroyBanner() override;
    void HideBanner() override { DestroyBanner(); }
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() override { return interstitialLoaded_; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() override { return rewardedVideoLoaded_; }

    // Null until initialised, or when no ad type is Dummy.
    AdDummyController* Controller() const { return controller_.Get(); }

private:
    AdDummyController* LiveController() const;

    Engine::Ref<AdDummyController> controller_;
    bool interstitialLoaded_ = false;
    bool rewardedVideoLoaded_ = false;
};

}  // namespace Virelo
