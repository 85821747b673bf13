/*
 * Loads the settings when the module record is read and, at Init, gives that same object to the
 * holder and both managers.
 */
#include "monetization/init/monetization_init_module.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void MonetizationInitModule::Init() {
    Monetization::SetSettings(settings);
    AdsManager::InitAdsManager(settings);
    // Handed over as a bare pointer, unlike the shared pointer in the calls above.
    IAPManager::InitIAPManager(settings.get());
}

std::unique_ptr<InitModule> MonetizationInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<MonetizationInitModule>();
    module->settings = MonetizationSettings::Load(record.Get<std::string>("settings"));
    return module;
}

}  // namespace Virelo
