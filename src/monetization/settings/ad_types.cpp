#include "monetization/settings/ad_types.h"

namespace Virelo {

std::string_view AdProviderName(AdProvider provider) {
    switch (provider) {
        case AdProvider::Disable:
            return "Disable";
        case AdProvider::Dummy:
            return "Dummy";
        case AdProvider::AdMob:
            return "AdMob";
        case AdProvider::OrvaneAdsLegacy:
            return "OrvaneAdsLegacy";
        case AdProvider::LevelPlay:
            return "LevelPlay";
    }
    return "Unknown";
}

std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RewardedVideo:
            return "RewardedVideo";
    }
    return "Unknown";
}

std::string_view BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom:
            return "Bottom";
        case BannerPosition::Top:
            return "Top";
    }
    return "Unknown";
}

std::string_view DebugGeographyName(DebugGeography geography) {
    switch (geography) {
        case DebugGeography::Disabled:
            return "Disabled";
        case DebugGeography::EEA:
            return "EEA";
        case DebugGeography::NotEEA:
            return "NotEEA";
    }
    return "Unknown";
}

std::string_view ConsentRequirementStatusName(ConsentRequirementStatus status) {
    switch (status) {
        case ConsentRequirementStatus::Unknown:
            return "Unknown";
        case ConsentRequirementStatus::NotRequired:
            return "NotRequired";
        case ConsentRequirementStatus::Required:
            return "Required";
    }
    return "Unknown";
}

}  // namespace Virelo
