#include "monetization/settings/ads_settings.h"

#include "monetization/settings/named_enum_content.h"

namespace Virelo {
namespace {

float ReadSeconds(const Engine::ContentReader& record, std::string_view key, float fallback) {
    const float value = record.GetOr(key, fallback);
    if (value < 0.0f) record.Child(key).Fail("must be 0 or more");
    return value;
}

void ReadText(const Engine::ContentReader& record, std::string_view key, std::string& field) {
    field = record.GetOr(key, field);
}

AdDummyContainer ReadDummy(const Engine::ContentReader& record) {
    AdDummyContainer dummy;
    dummy.bannerPosition = ReadNamedEnum(record, "bannerPosition", dummy.bannerPosition, BannerPositionName);
    return dummy;
}

AdMobContainer ReadAdMob(const Engine::ContentReader& record) {
    AdMobContainer adMob;
    for (auto [key, field] : {std::pair{"androidAppId", &adMob.androidAppId},
                              {"iosAppId", &adMob.iosAppId},
                              {"androidBannerID", &adMob.androidBannerID},
                              {"iOSBannerID", &adMob.iOSBannerID},
                              {"androidInterstitialID", &adMob.androidInterstitialID},
                              {"iOSInterstitialID", &adMob.iOSInterstitialID},
                              {"androidRewardedVideoID", &adMob.androidRewardedVideoID},
                              {"iOSRewardedVideoID", &adMob.iOSRewardedVideoID},
                              {"androidAppOpenAdID", &adMob.androidAppOpenAdID},
                              {"iOSAppOpenAdID", &adMob.iOSAppOpenAdID}})
        ReadText(record, key, *field);
    adMob.useAppOpenAd = record.GetOr("useAppOpenAd", adMob.useAppOpenAd);
    adMob.appOpenAdExpirationHoursTime =
        record.GetOr("appOpenAdExpirationHoursTime", adMob.appOpenAdExpirationHoursTime);
    adMob.bannerType = ReadNamedEnum(record, "bannerType", adMob.bannerType, BannerPlacementTypeName);
    adMob.bannerPosition = ReadNamedEnum(record, "bannerPosition", adMob.bannerPosition, BannerPositionName);
    return adMob;
}

OrvaneAdsLegacyContainer ReadOrvane(const Engine::ContentReader& record) {
    OrvaneAdsLegacyContainer orvane;
    for (auto [key, field] : {std::pair{"androidAppID", &orvane.androidAppID},
                              {"iOSAppID", &orvane.iOSAppID},
                              {"androidBannerID", &orvane.androidBannerID},
                              {"iOSBannerID", &orvane.iOSBannerID},
                              {"androidInterstitialID", &orvane.androidInterstitialID},
                              {"iOSInterstitialID", &orvane.iOSInterstitialID},
                              {"androidRewardedVideoID", &orvane.androidRewardedVideoID},
                              {"iOSRewardedVideoID", &orvane.iOSRewardedVideoID}})
        ReadText(record, key, *field);
    orvane.bannerPosition =
        ReadNamedEnum(record, "bannerPosition", orvane.bannerPosition, BannerPlacementName);
    return orvane;
}

LevelPlayContainer ReadLevelPlay(const Engine::ContentReader& record) {
    LevelPlayContainer levelPlay;
    for (auto [key, field] : {std::pair{"androidAppKey", &levelPlay.androidAppKey},
                              {"iOSAppKey", &levelPlay.iOSAppKey},
                              {"androidBannerID", &levelPlay.androidBannerID},
                              {"iOSBannerID", &levelPlay.iOSBannerID},
                              {"androidInterstitialID", &levelPlay.androidInterstitialID},
                              {"iOSInterstitialID", &levelPlay.iOSInterstitialID}})
        ReadText(record, key, *field);
    levelPlay.bannerPosition =
        ReadNamedEnum(record, "bannerPosition", levelPlay.bannerPosition, BannerPositionName);
    levelPlay.bannerType = ReadNamedEnum(record, "bannerType", levelPlay.bannerType, BannerPlacementTypeName);
    return levelPlay;
}

}  // namespace

std::shared_ptr<AdsSettings> AdsSettings::FromContent(const Engine::ContentReader& record) {
    auto settings = std::make_shared<AdsSettings>();
    AdsSettings& s = *settings;
    s.bannerType = ReadNamedEnum(record, "bannerType", s.bannerType, AdProviderName);
    s.interstitialType = ReadNamedEnum(record, "interstitialType", s.interstitialType, AdProviderName);
    s.rewardedVideoType = ReadNamedEnum(record, "rewardedVideoType", s.rewardedVideoType, AdProviderName);
    s.loadAdsOnStart = record.GetOr("loadAdsOnStart", s.loadAdsOnStart);
    s.interstitialFirstStartDelay =
        ReadSeconds(record, "interstitialFirstStartDelay", s.interstitialFirstStartDelay);
    s.interstitialStartDelay = ReadSeconds(record, "interstitialStartDelay", s.interstitialStartDelay);
    s.interstitialShowingDelay = ReadSeconds(record, "interstitialShowingDelay", s.interstitialShowingDelay);
    s.autoShowInterstitial = record.GetOr("autoShowInterstitial", s.autoShowInterstitial);
    s.loadingAdDuration = ReadSeconds(record, "loadingAdDuration", s.loadingAdDuration);
    ReadText(record, "loadingMessage", s.loadingMessage);
    s.isUMPEnabled = record.GetOr("isUMPEnabled", s.isUMPEnabled);
    s.umpTagForUnderAgeOfConsent = record.GetOr("umpTagForUnderAgeOfConsent", s.umpTagForUnderAgeOfConsent);
    s.umpDebugMode = record.GetOr("umpDebugMode", s.umpDebugMode);
    s.umpDebugGeography = ReadNamedEnum(record, "umpDebugGeography", s.umpDebugGeography, DebugGeographyName);
    s.isIDFAEnabled = record.GetOr("isIDFAEnabled", s.isIDFAEnabled);
    ReadText(record, "trackingDescription", s.trackingDescription);
    if (record.Has("adMobContainer")) s.adMobContainer = ReadAdMob(record.Child("adMobContainer"));
    if (record.Has("orvaneAdsContainer"))
        s.orvaneAdsContainer = ReadOrvane(record.Child("orvaneAdsContainer"));
    if (record.Has("levelPlayContainer"))
        s.levelPlayContainer = ReadLevelPlay(record.Child("levelPlayContainer"));
    if (record.Has("dummyContainer")) s.dummyContainer = ReadDummy(record.Child("dummyContainer"));
    return settings;
}

}  // namespace Virelo
