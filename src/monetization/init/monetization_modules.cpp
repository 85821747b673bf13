/*
 * Registers the init module's factory and installs query callbacks that the framework can ask
 * later. Each callback reads the managers when it is called, so the answers follow their current
 * state.
 */
#include "monetization/init/monetization_modules.h"

#include "framework/init_modules/init_module_registry.h"
#include "framework/monetization_state/monetization_state.h"
#include "framework/ui/safe_area_hooks.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/init/monetization_init_module.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void MonetizationModules::Register() {
    InitModuleRegistry::Register("MonetizationInitModule", MonetizationInitModule::FromContent);
    SafeAreaHooks& hooks = SafeAreaHooks::Installed();
    hooks.hasBannerType = [] {
        // No ad settings counts as no banner, so the query can be asked before they exist.
        const AdsSettings* settings = AdsManager::Settings();
        return settings != nullptr && settings->bannerType != AdProvider::Disable;
    };
    hooks.isForcedAdEnabled = [] { return AdsManager::IsForcedAdEnabled(); };
    MonetizationState::SetModuleActiveQuery([] { return Monetization::IsModuleActive(); });
}

}  // namespace Virelo
