/*
 * Ends the consent task as skipped on activation, logging the reason first when verbose logging is
 * on.
 */
#include "monetization/ads/ump_loading_task.h"

#include "engine/log/debug.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void UMPLoadingTask::OnActivated() {
    if (Monetization::VerboseLogging()) {
        // Null settings at either level count as disabled, so building the message never
        // dereferences null.
        const bool enabled =
            settings_ != nullptr && settings_->adsSettings != nullptr && settings_->adsSettings->isUMPEnabled;
        Engine::Debug::Log(enabled ? "[AdsManager]: AdMob package can't be found. UMP task is skipped."
                                   : "[AdsManager]: UMP is disabled. Task is skipped.");
    }
    Complete(CompleteStatus::Skipped);
}

}  // namespace Virelo
