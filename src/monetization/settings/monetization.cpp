#include "monetization/settings/monetization.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

struct MonetizationState {
    bool isModuleActive = false;
    bool debugMode = false;
    bool verboseLogging = false;
    std::shared_ptr<MonetizationSettings> settings;
};

MonetizationState& State() {
    static MonetizationState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "Monetization.ResetStatics",
                                                   [] { Monetization::ResetStatics(); });

}  // namespace

void Monetization::ResetStatics() {
    State() = MonetizationState{};
}

bool Monetization::IsModuleActive() {
    return State().isModuleActive;
}

void Monetization::SetIsModuleActive(bool value) {
    State().isModuleActive = value;
}

bool Monetization::DebugMode() {
    return State().debugMode;
}

bool Monetization::VerboseLogging() {
    return State().verboseLogging;
}

const std::shared_ptr<MonetizationSettings>& Monetization::Settings() {
    return State().settings;
}

AdsSettings* Monetization::GetAdsSettings() {
    return State().settings != nullptr ? State().settings->adsSettings.get() : nullptr;
}

IAPSettings* Monetization::GetIAPSettings() {
    return State().settings != nullptr ? State().settings->iapSettings.get() : nullptr;
}

void Monetization::SetSettings(std::shared_ptr<MonetizationSettings> settings) {
    State().settings = std::move(settings);
    ApplySettings();
}

void Monetization::ApplySettings() {
    MonetizationState& state = State();
    if (state.settings == nullptr) return;
    state.isModuleActive = state.settings->isModuleActive;
    state.debugMode = state.settings->debugMode;
    state.verboseLogging = state.settings->verboseLogging;
}

}  // namespace Virelo
