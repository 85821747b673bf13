// The enumerations of the ads layer, in declaration order from 0: the ad networks a type can be served by,
// the kinds of ad, where a banner sits, and the consent states and debug regions of the consent prompt.
#pragma once

#include <array>
#include <string_view>

#include "framework/helpers/enum_utils.h"

namespace Virelo {

enum class AdProvider { Disable, Dummy, AdMob, OrvaneAdsLegacy, LevelPlay };
enum class AdType { Banner, Interstitial, RewardedVideo };
enum class BannerPosition { Bottom, Top };
enum class ConsentRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

template <>
struct EnumValues<AdProvider> {
    static constexpr std::array values{AdProvider::Disable, AdProvider::Dummy, AdProvider::AdMob,
                                       AdProvider::OrvaneAdsLegacy, AdProvider::LevelPlay};
};
template <>
struct EnumValues<AdType> {
    static constexpr std::array values{AdType::Banner, AdType::Interstitial, AdType::RewardedVideo};
};
template <>
struct EnumValues<BannerPosition> {
    static constexpr std::array values{BannerPosition::Bottom, BannerPosition::Top};
};
template <>
struct EnumValues<DebugGeography> {
    static constexpr std::array values{DebugGeography::Disabled, DebugGeography::EEA, DebugGeography::NotEEA};
};

std::string_view AdProviderName(AdProvider provider);
std::string_view AdTypeName(AdType type);
std::string_view BannerPositionName(BannerPosition position);
std::string_view DebugGeographyName(DebugGeography geography);
std::string_view ConsentRequirementStatusName(ConsentRequirementStatus status);

}  // namespace Virelo
