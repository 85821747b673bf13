#include "framework/ui/safe_area_hooks.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "SafeAreaHooks.Reset",
                                                   [] { SafeAreaHooks::Reset(); });

}  // namespace

bool SafeAreaHooks::BannerShown() const {
    // An emptied hook answers no, as before anything was installed.
    return hasBannerType && isForcedAdEnabled && hasBannerType() && isForcedAdEnabled();
}

SafeAreaHooks& SafeAreaHooks::Installed() {
    static SafeAreaHooks hooks;
    return hooks;
}

void SafeAreaHooks::Reset() {
    Installed() = SafeAreaHooks();
}

}  // namespace Virelo
