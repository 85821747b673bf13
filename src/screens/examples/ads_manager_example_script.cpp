/*
 * Drives a test screen for ads: buttons call the ads manager, and results go to toasts and an
 * on-screen log. Awake prepares the log, wires the log, consent and test suite buttons and starts
 * mirroring the application's log; Start then fits titles and buttons to the configured providers.
 * The ad actions are public methods that WireButtons does not bind. OnDestroy has to undo the
 * mirroring, because the debug log holds a pointer to log_, a member of this object.
 */
#include "screens/examples/ads_manager_example_script.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/loading/game_loading.h"
#include "framework/system_message/system_message.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {
namespace {

// Binds an action to a button, and skips a button the scene doesn't have, so WireButtons needs no
// checks of its own.
void OnClick(Engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.AddListener(std::move(action));
}

// Writes the ad type with its provider's name in brackets, in the form "Banner (name)".
void SetTitle(Engine::Text* title, std::string_view adType, AdProvider provider) {
    if (title == nullptr) return;
    title->SetText(fmt::format("{} ({})", adType, AdProviderName(provider)));
}

// The first provider value stands for none: its buttons would only ever be refused.
void SetInteractable(const std::vector<Engine::Button*>& buttons, AdProvider provider) {
    for (Engine::Button* button : buttons) {
        if (button != nullptr) button->interactable = provider != AdProvider::Disable;
    }
}

}  // namespace

void AdsManagerExampleScript::Awake() {
    saveArea.Init();
    // The target is set before the sink is added below, so mirrored lines have a text to go to
    // from the first one.
    log_.SetTarget(logText);
    WireButtons();
    // The LevelPlay part of the scene shows only when that provider is registered with the ads
    // manager.
    if (levelPlayObject != nullptr)
        levelPlayObject->SetActive(AdsManager::IsProviderRegistered(AdProvider::LevelPlay));
    Engine::Debug::AddSink(&log_);
    sinkAdded_ = true;
}

void AdsManagerExampleScript::WireButtons() {
    OnClick(logOpenButton, [this] {
        if (logPanelObject != nullptr) logPanelObject->SetActive(true);
    });
    OnClick(logCloseButton, [this] {
        if (logPanelObject != nullptr) logPanelObject->SetActive(false);
    });
    OnClick(umpResetButton, [] { AdsManager::ResetConsent(); });
    OnClick(umpStatusButton, [this] {
        const ConsentRequirementStatus status = AdsManager::GetConsentStatus();
        // The status goes to the log as well as the toast, so it can still be read after the 5 s
        // are over.
        log_.AddLine(fmt::format("UMP Status: {}", ConsentRequirementStatusName(status)));
        SystemMessage::ShowMessage(std::string(ConsentRequirementStatusName(status)), kToastSeconds);
    });
    OnClick(umpRequirementButton, [this] {
        log_.AddLine(fmt::format("UMP Requirement: {}", AdsManager::IsConsentRequired()));
        SystemMessage::ShowMessage("Non-personalized", kToastSeconds);
    });
    // No test suite exists without the LevelPlay network.
    OnClick(levelPlayTestSuiteButton, [] {});
}

void AdsManagerExampleScript::Start() {
    const AdsSettings* settings = AdsManager::Settings();
    // Both are needed: the settings are read for each title and button group, and without them the
    // scene keeps its authored titles and button states.
    if (Monetization::IsModuleActive() && settings != nullptr) {
        // Drops the lines mirrored since Awake, so the log starts empty here.
        log_.Clear();
        SetTitle(bannerTitleText, "Banner", settings->bannerType);
        SetTitle(interstitialTitleText, "Interstitial", settings->interstitialType);
        SetTitle(rewardVideoTitleText, "Rewarded Video", settings->rewardedVideoType);
        SetInteractable(bannerButtons, settings->bannerType);
        SetInteractable(interstitialButtons, settings->interstitialType);
        SetInteractable(rewardVideoButtons, settings->rewardedVideoType);
    }
    GameLoading::MarkAsReadyToHide();
}

void AdsManagerExampleScript::OnDestroy() {
    // Removed only if Awake added it. Left in place, the sink would be a dangling pointer once
    // this object is gone, and the next log line would use it.
    if (sinkAdded_) Engine::Debug::RemoveSink(&log_);
    sinkAdded_ = false;
    saveArea.Unload();
}

void AdsManagerExampleScript::ShowBannerButton() {
    AdsManager::ShowBanner();
}

void AdsManagerExampleScript::DestroyBannerButton() {
    AdsManager::DestroyBanner();
}

void AdsManagerExampleScript::HideBannerButton() {
    AdsManager::HideBanner();
}

// The subject has to end in a space, since the two parts are joined as they are: "RV " and true
// give "RV is loaded", logged as "[AdsManager]: RV is loaded".
void AdsManagerExampleScript::ReportLoaded(std::string_view subject, bool loaded) {
    const std::string text = fmt::format("{}{}", subject, loaded ? "is loaded" : "isn't loaded");
    SystemMessage::ShowMessage(text, kToastSeconds);
    log_.AddLine("[AdsManager]: " + text);
}

void AdsManagerExampleScript::InterstitialStatusButton() {
    ReportLoaded("Interstitial ", AdsManager::IsInterstitialLoaded());
}

void AdsManagerExampleScript::RequestInterstitialButton() {
    AdsManager::RequestInterstitial();
}

void AdsManagerExampleScript::ShowInterstitialButton() {
    // The outcome arrives through the callback, which writes one line whether or not the ad was
    // displayed. It captures this, so it needs the script to be alive when it runs.
    AdsManager::ShowInterstitial(
        [this](bool shown) {
            log_.AddLine(fmt::format("[AdsManager]: Interstitial {} displayed!", shown ? "is" : "isn't"));
        },
        true, this);
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    ReportLoaded("RV ", AdsManager::IsRewardedVideoLoaded());
}

void AdsManagerExampleScript::RequestRewardedVideoButton() {
    AdsManager::RequestRewardedVideo();
}

// Works like ShowInterstitialButton, but the flag tells whether the reward was earned. Only a log
// line comes of it; the example grants nothing.
void AdsManagerExampleScript::ShowRewardedVideoButton() {
    AdsManager::ShowRewardedVideo(
        [this](bool rewarded) {
            log_.AddLine(rewarded ? "[AdsManager]: Reward is received"
                                  : "[AdsManager]: Reward isn't received");
        },
        true, this);
}

}  // namespace Virelo
