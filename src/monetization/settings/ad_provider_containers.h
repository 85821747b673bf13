// The per-network records inside the ads settings. Only the Dummy provider runs in this program; the other
// three are deployment settings that no code reads, kept so the authored data round-trips. The identifier
// defaults are the networks' public test and demo values.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/helpers/enum_utils.h"
#include "monetization/settings/ad_types.h"

namespace Virelo {

struct AdDummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct AdMobContainer {
    enum class BannerPlacementType { Banner, MediumRectangle, IABBanner, Leaderboard };

    static constexpr std::string_view ANDROID_BANNER_TEST_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr std::string_view IOS_BANNER_TEST_ID = "ca-app-pub-3940256099942544/2934735716";
    static constexpr std::string_view ANDROID_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr std::string_view IOS_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/4411468910";
    static constexpr std::string_view ANDROID_REWARDED_VIDEO_TEST_ID =
        "ca-app-pub-3940256099942544/5224354917";
    static constexpr std::string_view IOS_REWARDED_VIDEO_TEST_ID = "ca-app-pub-3940256099942544/1712485313";
    static constexpr std::string_view ANDROID_OPEN_TEST_ID = "ca-app-pub-3940256099942544/9257395921";
    static constexpr std::string_view IOS_OPEN_TEST_ID = "ca-app-pub-3940256099942544/5575463023";

    std::string androidAppId;
    std::string iosAppId;
    std::string androidBannerID{ANDROID_BANNER_TEST_ID};
    std::string iOSBannerID{IOS_BANNER_TEST_ID};
    std::string androidInterstitialID{ANDROID_INTERSTITIAL_TEST_ID};
    std::string iOSInterstitialID{IOS_INTERSTITIAL_TEST_ID};
    std::string androidRewardedVideoID{ANDROID_REWARDED_VIDEO_TEST_ID};
    std::string iOSRewardedVideoID{IOS_REWARDED_VIDEO_TEST_ID};
    std::string androidAppOpenAdID{ANDROID_OPEN_TEST_ID};
    std::string iOSAppOpenAdID{IOS_OPEN_TEST_ID};
    bool useAppOpenAd = false;
    int appOpenAdExpirationHoursTime = 4;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct OrvaneAdsLegacyContainer {
    enum class BannerPlacement {
        TOP_LEFT,
        TOP_CENTER,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT,
        CENTER
    };

    std::string androidAppID = "1234567";
    std::string iOSAppID = "1234567";
    std::string androidBannerID = "banner";
    std::string iOSBannerID = "banner";
    std::string androidInterstitialID = "video";
    std::string iOSInterstitialID = "video";
    std::string androidRewardedVideoID = "rewardedVideo";
    std::string iOSRewardedVideoID = "rewardedVideo";
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;
};

struct LevelPlayContainer {
    enum class BannerPlacementType { Banner, Large, Rectangle, Leaderboard };

    static constexpr std::string_view ANDROID_BANNER_TEST_ID = "thnfvcsog13bhn08";
    static constexpr std::string_view IOS_BANNER_TEST_ID = "iep3rxsyp9na3rw8";
    static constexpr std::string_view ANDROID_INTERSTITIAL_TEST_ID = "aeyqi3vqlv6o8sh9";
    static constexpr std::string_view IOS_INTERSTITIAL_TEST_ID = "wmgt0712uuux8ju4";
    static constexpr std::string_view ANDROID_OPEN_TEST_ID = "85460dcd";  // the demo app keys
    static constexpr std::string_view IOS_OPEN_TEST_ID = "8545d445";

    std::string androidAppKey{ANDROID_OPEN_TEST_ID};
    std::string iOSAppKey{IOS_OPEN_TEST_ID};
    std::string androidBannerID{ANDROID_BANNER_TEST_ID};
    std::string iOSBannerID{IOS_BANNER_TEST_ID};
    std::string androidInterstitialID{ANDROID_INTERSTITIAL_TEST_ID};
    std::string iOSInterstitialID{IOS_INTERSTITIAL_TEST_ID};
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
};

template <>
struct EnumValues<AdMobContainer::BannerPlacementType> {
    using T = AdMobContainer::BannerPlacementType;
    static constexpr std::array values{T::Banner, T::MediumRectangle, T::IABBanner, T::Leaderboard};
};
template <>
struct EnumValues<OrvaneAdsLegacyContainer::BannerPlacement> {
    using T = OrvaneAdsLegacyContainer::BannerPlacement;
    static constexpr std::array values{T::TOP_LEFT,      T::TOP_CENTER,   T::TOP_RIGHT, T::BOTTOM_LEFT,
                                       T::BOTTOM_CENTER, T::BOTTOM_RIGHT, T::CENTER};
};
template <>
struct EnumValues<LevelPlayContainer::BannerPlacementType> {
    using T = LevelPlayContainer::BannerPlacementType;
    static constexpr std::array values{T::Banner, T::Large, T::Rectangle, T::Leaderboard};
};

std::string_view BannerPlacementTypeName(AdMobContainer::BannerPlacementType type);
std::string_view BannerPlacementName(OrvaneAdsLegacyContainer::BannerPlacement placement);
std::string_view BannerPlacementTypeName(LevelPlayContainer::BannerPlacementType type);

}  // namespace Virelo
