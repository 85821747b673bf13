// The one authored settings asset of the monetization layer (assets/monetization_settings.json): the
// purchase and ad settings, the module switch, the logging switches and the privacy and terms links.
// A record without "iapSettings" or "adsSettings" holds none of them, and the managers then refuse to start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "monetization/settings/ads_settings.h"
#include "monetization/settings/iap_settings.h"

namespace Virelo {

struct MonetizationSettings {
    std::shared_ptr<IAPSettings> iapSettings;
    std::shared_ptr<AdsSettings> adsSettings;
    bool isModuleActive = true;
    bool verboseLogging = false;
    bool debugMode = false;
    std::vector<std::string> testDevices;
    std::string privacyLink;
    std::string termsOfUseLink;

    // Throws a ContentError naming the file and path of a bad value.
    static std::shared_ptr<MonetizationSettings> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<MonetizationSettings> Load(std::string_view relativePath);
};

}  // namespace Virelo
