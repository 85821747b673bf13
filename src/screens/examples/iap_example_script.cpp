/*
 * Mirrors the application's log on screen while the script is enabled, and passes a restore
 * request on to the purchase manager.
 */
#include "screens/examples/iap_example_script.h"

#include "framework/loading/game_loading.h"
#include "monetization/iap/iap_manager.h"

namespace Virelo {

void IAPExampleScript::Awake() {
    log_.SetTarget(logText);
}

void IAPExampleScript::OnEnable() {
    if (sinkAdded_) return;
    Engine::Debug::AddSink(&log_);
    sinkAdded_ = true;
}

void IAPExampleScript::Start() {
    log_.Clear();
    GameLoading::MarkAsReadyToHide();
    // Added after Clear, which would otherwise wipe it.
    log_.AddLine(kDefineDisabledLine);
}

void IAPExampleScript::OnDisable() {
    if (!sinkAdded_) return;
    // The debug log holds a pointer to log_, so the sink must be taken out before this object
    // goes.
    Engine::Debug::RemoveSink(&log_);
    sinkAdded_ = false;
}

void IAPExampleScript::RestorePurchases() {
    IAPManager::RestorePurchases();
}

}  // namespace Virelo
