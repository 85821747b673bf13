// The authored ad settings: which network serves each kind of ad, the interstitial timing, the loading panel
// before a show, the consent switches and one record per network. The consent options past the two
// switches (and the tracking text) are kept for the authored data; nothing in this program reads them.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "monetization/settings/ad_provider_containers.h"
#include "monetization/settings/ad_types.h"

namespace Virelo {

struct AdsSettings {
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    bool loadAdsOnStart = true;
    float interstitialFirstStartDelay = 40.0f;  // seconds after start, on the very first start
    float interstitialStartDelay = 40.0f;       // seconds after start, on later starts
    float interstitialShowingDelay = 30.0f;     // gap after any interstitial or rewarded video
    bool autoShowInterstitial = false;
    float loadingAdDuration = 0.0f;  // the loading panel's seconds before a show; 0: none
    std::string loadingMessage = "Ad is loading..";
    bool isUMPEnabled = true;
    bool umpTagForUnderAgeOfConsent = false;
    bool umpDebugMode = false;
    DebugGeography umpDebugGeography = DebugGeography::Disabled;
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    AdMobContainer adMobContainer;
    OrvaneAdsLegacyContainer orvaneAdsContainer;
    LevelPlayContainer levelPlayContainer;
    AdDummyContainer dummyContainer;

    // Every key is optional (its default above); a key of the wrong kind is a content error at its path.
    static std::shared_ptr<AdsSettings> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
