#include "monetization/settings/ad_provider_containers.h"

namespace Virelo {

std::string_view BannerPlacementTypeName(AdMobContainer::BannerPlacementType type) {
    using T = AdMobContainer::BannerPlacementType;
    switch (type) {
        case T::Banner:
            return "Banner";
        case T::MediumRectangle:
            return "MediumRectangle";
        case T::IABBanner:
            return "IABBanner";
        case T::Leaderboard:
            return "Leaderboard";
    }
    return "Unknown";
}

std::string_view BannerPlacementName(OrvaneAdsLegacyContainer::BannerPlacement placement) {
    using T = OrvaneAdsLegacyContainer::BannerPlacement;
    switch (placement) {
        case T::TOP_LEFT:
            return "TOP_LEFT";
        case T::TOP_CENTER:
            return "TOP_CENTER";
        case T::TOP_RIGHT:
            return "TOP_RIGHT";
        case T::BOTTOM_LEFT:
            return "BOTTOM_LEFT";
        case T::BOTTOM_CENTER:
            return "BOTTOM_CENTER";
        case T::BOTTOM_RIGHT:
            return "BOTTOM_RIGHT";
        case T::CENTER:
            return "CENTER";
    }
    return "Unknown";
}

std::string_view BannerPlacementTypeName(LevelPlayContainer::BannerPlacementType type) {
    using T = LevelPlayContainer::BannerPlacementType;
    switch (type) {
        case T::Banner:
            return "Banner";
        case T::Large:
            return "Large";
        case T::Rectangle:
            return "Rectangle";
        case T::Leaderboard:
            return "Leaderboard";
    }
    return "Unknown";
}

}  // namespace Virelo
