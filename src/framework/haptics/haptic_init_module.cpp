/*
 * Carries the authored logging flag into Haptic and starts it.
 */
#include "framework/haptics/haptic_init_module.h"

#include "framework/haptics/haptic.h"

namespace Virelo {

void HapticInitModule::Init() {
    // A false flag leaves the current setting alone rather than switching verbose logging off.
    if (verboseLogging) Haptic::EnableVerboseLogging();
    Haptic::Init();
}

std::unique_ptr<InitModule> HapticInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<HapticInitModule>();
    module->verboseLogging = record.GetOr("verboseLogging", false);
    return module;
}

}  // namespace Virelo
