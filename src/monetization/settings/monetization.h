// The static holder of the monetization settings and switches. Filled once at start-up by the init module;
// before that the module counts as inactive and no settings are held.
#pragma once

#include <memory>

#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class Monetization {
public:
    static bool IsModuleActive();
    static void SetIsModuleActive(bool value);
    static bool DebugMode();
    static bool VerboseLogging();
    // Null before SetSettings; the shortcuts are null then too.
    static const std::shared_ptr<MonetizationSettings>& Settings();
    static AdsSettings* GetAdsSettings();
    static IAPSettings* GetIAPSettings();

    // Keeps the settings, then applies their switches.
    static void SetSettings(std::shared_ptr<MonetizationSettings> settings);
    static void ApplySettings();

    static void ResetStatics();
};

}  // namespace Virelo
