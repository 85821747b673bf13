#include "monetization/settings/monetization_settings.h"

#include "engine/content/content_library.h"

namespace Virelo {

std::shared_ptr<MonetizationSettings> MonetizationSettings::FromContent(
    const Engine::ContentReader& document) {
    auto settings = std::make_shared<MonetizationSettings>();
    if (document.Has("iapSettings"))
        settings->iapSettings = IAPSettings::FromContent(document.Child("iapSettings"));
    if (document.Has("adsSettings"))
        settings->adsSettings = AdsSettings::FromContent(document.Child("adsSettings"));
    settings->isModuleActive = document.GetOr("isModuleActive", settings->isModuleActive);
    settings->verboseLogging = document.GetOr("verboseLogging", settings->verboseLogging);
    settings->debugMode = document.GetOr("debugMode", settings->debugMode);
    if (document.Has("testDevices")) {
        for (const Engine::ContentReader device : document.Child("testDevices"))
            settings->testDevices.push_back(device.Get<std::string>());
    }
    settings->privacyLink = document.GetOr("privacyLink", settings->privacyLink);
    settings->termsOfUseLink = document.GetOr("termsOfUseLink", settings->termsOfUseLink);
    return settings;
}

std::shared_ptr<MonetizationSettings> MonetizationSettings::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
