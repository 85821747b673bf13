/*
 * Gives each provider handler its settings, a start that is not repeated once it has succeeded,
 * and a retry with growing waits. Init has to come before InitAsync, since a network's own start
 * may read the settings.
 */
#include "monetization/ads/ad_provider_handler.h"

#include <cmath>

#include "engine/log/debug.h"
#include "framework/tween/tween.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void AdProviderHandler::Init(std::shared_ptr<MonetizationSettings> settings) {
    monetizationSettings = std::move(settings);
    adsSettings = monetizationSettings != nullptr ? monetizationSettings->adsSettings : nullptr;
}

void AdProviderHandler::InitAsync(SimpleBoolCallback done) {
    if (isInitialized_) {
        if (done) done(true);
        return;
    }
    // The wrapper keeps a plain pointer to this handler, so the handler has to live until the
    // network has answered.
    InitProviderAsync([this, done = std::move(done)](bool succeeded) {
        if (succeeded) {
            // Set before the report, so listeners already find the handler initialised. After a
            // failure it stays false, and a later InitAsync starts the network again.
            isInitialized_ = true;
            AdsManager::ReportModuleInitialized(provider_);
            if (Monetization::VerboseLogging())
                Engine::Debug::Logf("[AdsManager]: {} is initialized!", AdProviderName(provider_));
        }
        if (done) done(succeeded);
    });
}

void AdProviderHandler::HandleLoadFailure(AdType adType, const std::string& error, int& counter,
                                          SimpleCallback retry) {
    if (Monetization::VerboseLogging())
        Engine::Debug::LogErrorf("[AdsManager]: {} failed to load with error: {}", AdTypeName(adType), error);
    ++counter;
    // The fifth failure still gets a retry, after 32 s; the sixth makes the counter 6 and ends the
    // chain. The counter belongs to the caller and is not reset here.
    if (counter > kMaxLoadRetries) {
        Engine::Debug::LogErrorf("[AdsManager]: {} failed after {} retries.", AdTypeName(adType),
                                 kMaxLoadRetries);
        return;
    }
    Tween::DelayedCall(static_cast<float>(std::exp2(counter)), std::move(retry), true);
}

}  // namespace Virelo
