/*
 * Keeps the hooks in one function-local object; a reset registered for the earliest start-up stage
 * swaps in fresh defaults, so answers must be installed after it.
 */
#include "framework/currency/currency_hooks.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "CurrencyHooks.Reset",
                                                   [] { CurrencyHooks::Reset(); });

}  // namespace

CurrencyHooks& CurrencyHooks::Installed() {
    static CurrencyHooks hooks;
    return hooks;
}

void CurrencyHooks::Reset() {
    Installed() = CurrencyHooks();
}

}  // namespace Virelo
