/*
 * Routes ad requests to the provider chosen for each ad type and brings the answers back to the
 * callers. Everything shared sits in one AdsState, reached through State() on the main thread.
 * Set-up reads the save, registers the handlers, runs the consent tasks, then starts the providers
 * one by one and requests the first ads. A show passes its checks, may wait behind the loading
 * panel, and is answered through a result report, which queues the caller's callback for
 * ProcessEvents. Reports of loads, displays and closes raise their listeners at once.
 */
#include "monetization/ads/ads_manager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/event/event.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/callbacks/simple_events.h"
#include "framework/loading/game_loading.h"
#include "framework/save/save_controller.h"
#include "framework/startup/initializer.h"
#include "framework/system_message/system_message.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ad_event_executor.h"
#include "monetization/ads/ad_save.h"
#include "monetization/ads/idfa_loading_task.h"
#include "monetization/ads/ump_loading_task.h"
#include "monetization/callbacks/owned_callback.h"
#include "monetization/settings/monetization.h"

namespace Virelo {
namespace {

// One queued piece of main-thread work: a caller's callback with its answer, or plain work.
struct QueuedEvent {
    OwnedCallback<bool> result;
    bool value = false;
    SimpleCallback work;

    void Run() const {
        // Exactly one half is filled: Queue leaves work empty, and QueueWork leaves the result
        // callback unset.
        if (work) {
            work();
            return;
        }
        result.Invoke(value);
    }
};

// The show waiting behind the loading panel, and whom it answers.
struct PendingShow {
    AdType type = AdType::Interstitial;
    OwnedCallback<bool> callback;
};

struct ExtraCondition {
    // Real ids start at 1, so 0 can stand for a condition that was not added.
    int id = 0;
    AdsManager::AdsBoolCallback test;
};

struct AdsState {
    std::vector<std::unique_ptr<AdProviderHandler>> handlers;
    bool isInitialized = false;
    std::shared_ptr<MonetizationSettings> monetizationSettings;
    std::shared_ptr<AdsSettings> settings;
    // Seconds on the clock that Now() reads; an interstitial is due once the clock has passed this
    // value.
    double nextInterstitialTime = 0.0;
    OwnedCallback<bool> rewardedVideoCallback;
    OwnedCallback<bool> interstitialCallback;
    std::vector<QueuedEvent> mainThreadEvents;
    size_t nextEvent = 0;  // events before it were taken out and run (one may have thrown)
    bool firstAdsRequested = false;
    // True from a rewarded request until its answer is queued. It limits each request to one
    // answer, since the stored callback itself stays set afterwards.
    bool waitingForReward = false;
    bool isBannerEnabled = true;
    bool firstAdsRoutineStarted = false;
    Engine::RoutineHandle firstAdsRoutine;
    TweenCaseHandle loadingTween;
    PendingShow pendingShow;
    // Plain pointers to objects owned by handlers, so this map has to be refilled whenever that
    // list is. Its key order is also the order in which the providers start.
    std::map<AdProvider, AdProviderHandler*> providerHandlers;
    SimpleEvent onForcedAdDisabled;
    Engine::Event<AdProvider> onModuleInitialized;
    Engine::Event<AdProvider, AdType> onAdLoaded;
    Engine::Event<AdProvider, AdType> onAdDisplayed;
    Engine::Event<AdProvider, AdType> onAdClosed;
    std::vector<ExtraCondition> extraInterstitialConditions;
    int nextConditionId = 1;
    std::shared_ptr<AdSave> adSave;
    std::deque<std::shared_ptr<LoadingTask>> consentTasks;
    // These keep the completion listeners of the consent tasks alive; clearing them ends the
    // listening.
    std::vector<Engine::Subscription> consentSubscriptions;
};

// Never destroyed: it holds tween cases, whose pools may be gone by the time statics die.
AdsState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static AdsState& state = *new AdsState;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "AdsManager.ResetStatics",
                                                   [] { AdsManager::ResetStatics(); });

double Now() {
    return Engine::Time::CurrentTimeAsDouble();
}

bool Verbose() {
    return Monetization::VerboseLogging();
}

void Queue(OwnedCallback<bool> callback, bool value) {
    State().mainThreadEvents.push_back(QueuedEvent{std::move(callback), value, nullptr});
}

void QueueWork(SimpleCallback work) {
    State().mainThreadEvents.push_back(QueuedEvent{{}, false, std::move(work)});
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void WarnDisabled() {
    Engine::Debug::LogWarning(AdsManager::kDisabledWarning);
}

}  // namespace

void AdsManager::ResetStatics() {
    // Assigning into the existing object keeps its address, so references obtained from State()
    // stay valid while handlers, listeners, timers and queued events are replaced.
    State() = AdsState{};
}

// --- set-up -------------------------------------------------------------------------------------------

void AdsManager::InitAdsManager(std::shared_ptr<MonetizationSettings> monetizationSettings) {
    AdsState& state = State();
    if (state.isInitialized) {
        Engine::Debug::LogWarning("[AdsManager]: Module already exists!");
        return;
    }
    state.firstAdsRequested = false;
    state.monetizationSettings = monetizationSettings;
    state.settings = monetizationSettings != nullptr ? monetizationSettings->adsSettings : nullptr;
    // The flag is read before the settings check, so a forced-ads switch-off is kept even then; one made
    // before set-up (in memory only) carries over into the save.
    const bool disabledEarly = state.adSave != nullptr && !state.adSave->isForcedAdEnabled;
    std::shared_ptr<AdSave> saved = SaveController::GetSaveObject<AdSave>(kSaveKey);
    if (saved != nullptr) state.adSave = saved;
    // From here on adSave is never null, even if the save system returned nothing.
    if (state.adSave == nullptr) state.adSave = std::make_shared<AdSave>();
    if (disabledEarly) state.adSave->isForcedAdEnabled = false;
    if (state.settings == nullptr) {
        // Not initialised: every later call refuses instead of reading settings that are not there.
        Engine::Debug::LogError("[AdsManager]: Settings don't exist!");
        return;
    }
    // This has to be set before the handlers are registered: IsProviderEnabled refuses everything
    // while it is false, and the map would stay empty. It also promises every later method that
    // settings is not null.
    state.isInitialized = true;

    state.handlers.clear();
    state.handlers.push_back(std::make_unique<AdDummyHandler>());

    Engine::IPreferences& preferences = Engine::PlatformServices::Preferences();
    const std::string firstLaunch(kFirstLaunchKey);
    // The first launch has a start delay of its own, and the key written below makes later
    // launches use the regular one. With a first delay of 60 and the clock at 5, interstitials
    // become due after 65.
    if (preferences.HasKey(firstLaunch)) {
        state.nextInterstitialTime = Now() + state.settings->interstitialStartDelay;
    } else {
        state.nextInterstitialTime = Now() + state.settings->interstitialFirstStartDelay;
        preferences.SetInt(firstLaunch, 1);
    }

    AddExecutor();

    state.providerHandlers.clear();
    for (const auto& handler : state.handlers) {
        // A handler that no ad type selects stays in the list but gets no settings and is never
        // started.
        if (!IsProviderEnabled(handler->Provider())) continue;
        handler->Init(monetizationSettings);
        state.providerHandlers[handler->Provider()] = handler.get();
    }

    if (Verbose()) {
        const std::pair<AdProvider, const char*> types[] = {
            {state.settings->bannerType, "[AdsManager]: Banner type ("},
            {state.settings->interstitialType, "[AdsManager]: Interstitial type ("},
            {state.settings->rewardedVideoType, "[AdsManager]: Rewarded Video type ("},
        };
        for (const auto& [provider, prefix] : types) {
            // Requests for such a type find no handler, so loads do nothing and shows are refused;
            // this warning tells why.
            if (provider == AdProvider::Disable || IsProviderRegistered(provider)) continue;
            Engine::Debug::LogWarningf("{}{}) is selected, but isn't active!", prefix,
                                       AdProviderName(provider));
        }
    }

    state.consentTasks.clear();
    state.consentSubscriptions.clear();
    if (state.settings->isUMPEnabled)
        state.consentTasks.push_back(std::make_shared<UMPLoadingTask>(monetizationSettings));
    if (state.settings->isIDFAEnabled)
        state.consentTasks.push_back(std::make_shared<IDFALoadingTask>(monetizationSettings));
    // The listeners are attached before the first task is handed over, so no completion can be
    // missed. With both tasks enabled, UMP comes before IDFA.
    for (const auto& task : state.consentTasks)
        state.consentSubscriptions.push_back(task->OnCompleted().Subscribe(OnConsentTaskCompleted));

    // With nothing to ask for, the providers start right away; otherwise they wait until the last
    // consent task has completed.
    if (state.consentTasks.empty()) {
        InitializeModules(state.settings->loadAdsOnStart);
        return;
    }
    HandNextConsentTask();
}

void AdsManager::AddExecutor() {
    Engine::GameObject* host = Initializer::InitializerObject();
    if (host == nullptr) {
        host = Engine::GameObject::Create("[ADS EVENT EXECUTOR]");
        Engine::GameObject::DontDestroyOnLoad(host);
    }
    // The host may already carry an executor, and a second one would process the queue twice in a
    // frame.
    if (host->GetComponent<AdEventExecutor>() == nullptr) host->AddComponent<AdEventExecutor>();
}

bool AdsManager::IsInitialized() {
    return State().isInitialized;
}

const AdsSettings* AdsManager::Settings() {
    return State().settings.get();
}

bool AdsManager::IsProviderEnabled(AdProvider provider) {
    const AdsState& state = State();
    if (!Monetization::IsModuleActive() || provider == AdProvider::Disable || !state.isInitialized)
        return false;
    // Reached only when isInitialized is true, which guarantees that the settings exist.
    const AdsSettings& s = *state.settings;
    return provider == s.bannerType || provider == s.interstitialType || provider == s.rewardedVideoType;
}

bool AdsManager::IsActiveAndInitialized() {
    return Monetization::IsModuleActive() && State().isInitialized;
}

bool AdsManager::IsProviderRegistered(AdProvider provider) {
    return State().providerHandlers.contains(provider);
}

AdProviderHandler* AdsManager::GetHandler(AdProvider provider) {
    const auto& handlers = State().providerHandlers;
    const auto found = handlers.find(provider);
    return found != handlers.end() ? found->second : nullptr;
}

AdProviderHandler* AdsManager::ReadyHandler(AdProvider provider) {
    AdProviderHandler* handler = GetHandler(provider);
    // Stricter than GetHandler: a registered handler whose network has not started yet counts as
    // none.
    return handler != nullptr && handler->IsInitialized() ? handler : nullptr;
}

// --- consent and the providers' start ------------------------------------------------------------------

// Each task is taken off the list as it is handed over, so none is handed twice.
void AdsManager::HandNextConsentTask() {
    AdsState& state = State();
    if (state.consentTasks.empty()) return;
    std::shared_ptr<LoadingTask> task = std::move(state.consentTasks.front());
    state.consentTasks.pop_front();
    GameLoading::AddTask(std::move(task));
}

void AdsManager::OnConsentTaskCompleted(LoadingTask::CompleteStatus status) {
    if (status == LoadingTask::CompleteStatus::Failed) return;  // the chain stops here
    AdsState& state = State();
    // Each completion hands over the next task, so the tasks run one after another and the
    // providers start only when the list is empty.
    if (!state.consentTasks.empty()) {
        HandNextConsentTask();
        return;
    }
    const bool loadAds = state.settings != nullptr && state.settings->loadAdsOnStart;
    // Queued instead of called, so the providers start from ProcessEvents and not from inside the
    // task's completion event.
    QueueWork([loadAds] { InitializeModules(loadAds); });
}

void AdsManager::InitializeModules(bool loadAds) {
    InitializeNextModule(0, loadAds);
}

// Starts one provider and moves to the next from its answer, whether that was a success or a
// failure. With one handler, index 0 starts it, and the call with index 1 equals the map's size
// and goes on to the first ads.
void AdsManager::InitializeNextModule(size_t index, bool loadAds) {
    const auto& handlers = State().providerHandlers;
    if (index >= handlers.size()) {
        if (loadAds) LoadFirstAds();
        return;
    }
    AdProviderHandler* handler = std::next(handlers.begin(), static_cast<std::ptrdiff_t>(index))->second;
    const AdProvider provider = handler->Provider();
    Engine::Debug::Logf("[AdsManager]: {} is trying to initialize!", AdProviderName(provider));
    // The callback may run much later, so it captures the provider's enum value and the index, not
    // the handler pointer.
    handler->InitAsync([provider, index, loadAds](bool succeeded) {
        if (succeeded) {
            if (Verbose())
                Engine::Debug::Logf("[AdsManager]: {} initialized successfully.", AdProviderName(provider));
        } else {
            Engine::Debug::LogErrorf("[AdsManager]: {} failed to initialize.", AdProviderName(provider));
        }
        InitializeNextModule(index + 1, loadAds);
    });
}

void AdsManager::LoadFirstAds() {
    AdsState& state = State();
    // Guards against a second routine running beside the first and requesting the same ads.
    if (state.firstAdsRoutineStarted) return;
    Engine::Debug::Log("[AdsManager]: Loading first ads..");
    state.firstAdsRoutineStarted = true;
    state.firstAdsRoutine = Tween::StartRoutine(FirstAdsRoutine());
}

// A try after 1 s, then after waits of 1, 2, 3 s and so on until the first ads are requested.
Engine::Routine AdsManager::FirstAdsRoutine() {
    co_await Engine::WaitSeconds(1.0);
    for (int failures = 0;; ++failures) {
        if (TryRequestFirstAds()) {
            if (Verbose()) Engine::Debug::Log("[AdsManager]: First ads have loaded!");
            co_return;
        }
        // While providers are not ready, the tries fall at about 1, 2, 4 and 7 s after the start.
        co_await Engine::WaitSeconds(static_cast<double>(failures + 1));
    }
}

bool AdsManager::TryRequestFirstAds() {
    AdsState& state = State();
    if (!state.isInitialized) return false;
    if (state.firstAdsRequested) return true;
    const AdsSettings& s = *state.settings;
    for (const AdProvider type : {s.rewardedVideoType, s.interstitialType, s.bannerType}) {
        // All selected providers have to be ready before anything is requested, so a failed try
        // leaves no request half made. Types set to Disable do not hold up the rest.
        if (type != AdProvider::Disable && ReadyHandler(type) == nullptr) return false;
    }
    if (s.rewardedVideoType != AdProvider::Disable) RequestRewardedVideo();
    // Once forced ads are off, the interstitial and the banner are skipped, yet the first ads
    // still count as requested and the routine ends.
    if (s.interstitialType != AdProvider::Disable && IsForcedAdEnabled()) RequestInterstitial();
    if (IsForcedAdEnabled() && s.bannerType != AdProvider::Disable) ShowBanner();
    state.firstAdsRequested = true;
    return true;
}

// --- forced ads and timing -----------------------------------------------------------------------------

bool AdsManager::IsForcedAdEnabled() {
    const auto& save = State().adSave;
    // Without a save object, forced ads count as enabled, which matches the default of the saved
    // flag.
    return save == nullptr || save->isForcedAdEnabled;
}

void AdsManager::DisableForcedAd() {
    AdsState& state = State();
    // Repeated calls stop here, so the event is raised once for each switch-off.
    if (!IsForcedAdEnabled()) return;
    Engine::Debug::Log("[Ads Manager]: Banners and interstitials are disabled!");
    if (state.adSave == nullptr) state.adSave = std::make_shared<AdSave>();  // kept until set-up saves it
    // Cleared before the refresh and the event, so everything that reacts to them already sees
    // forced ads as off. HideBanner can still come last because, unlike ShowBanner, it does not
    // check this flag.
    state.adSave->isForcedAdEnabled = false;
    SaveController::MarkSaveRequired();
    NotchSaveArea::Refresh(true);
    state.onForcedAdDisabled.Raise();
    HideBanner();
}

void AdsManager::SetInterstitialDelay(float seconds) {
    State().nextInterstitialTime = Now() + seconds;
}

void AdsManager::ResetInterstitialDelay() {
    const AdsSettings* settings = State().settings.get();
    if (settings == nullptr) return;
    State().nextInterstitialTime = Now() + settings->interstitialShowingDelay;
}

double AdsManager::NextInterstitialTime() {
    return State().nextInterstitialTime;
}

bool AdsManager::IsInterstitialTimeReady() {
    const double now = Now();
    const double next = State().nextInterstitialTime;
    if (Verbose()) Engine::Debug::Logf("[AdsManager]: Interstitial Time: {}; Time: {}", next, now);
    // The comparison is strict: with the next time at 100, a clock of exactly 100 is still too
    // early.
    return next < now;
}

int AdsManager::AddExtraInterstitialCondition(AdsBoolCallback condition) {
    if (!condition) return 0;
    AdsState& state = State();
    // Ids are not reused after a removal, so removing by an old id cannot hit a newer condition.
    const int id = state.nextConditionId++;
    state.extraInterstitialConditions.push_back(ExtraCondition{id, std::move(condition)});
    return id;
}

void AdsManager::RemoveExtraInterstitialCondition(int id) {
    std::erase_if(State().extraInterstitialConditions, [id](const ExtraCondition& c) { return c.id == id; });
}

bool AdsManager::CheckExtraConditions() {
    // A copy: a test may add or remove conditions.
    const std::vector<ExtraCondition> conditions = State().extraInterstitialConditions;
    if (conditions.empty()) return true;
    bool passed = true;
    // Conditions run in the order they were added and stop at the first refusal, so later ones may
    // not be called at all.
    for (const ExtraCondition& condition : conditions) {
        passed = condition.test();
        if (!passed) break;
    }
    if (Verbose())
        Engine::Debug::Logf("[AdsManager]: Extra condition interstitial state: {}", BoolText(passed));
    return passed;
}

// --- events --------------------------------------------------------------------------------------------

Engine::Subscription AdsManager::AddOnForcedAdDisabled(SimpleCallback callback) {
    return State().onForcedAdDisabled.Subscribe(std::move(callback));
}

Engine::Subscription AdsManager::AddOnModuleInitialized(AdsModuleCallback callback) {
    return State().onModuleInitialized.Subscribe(std::move(callback));
}

Engine::Subscription AdsManager::AddOnAdLoaded(AdsEventsCallback callback) {
    return State().onAdLoaded.Subscribe(std::move(callback));
}

Engine::Subscription AdsManager::AddOnAdDisplayed(AdsEventsCallback callback) {
    return State().onAdDisplayed.Subscribe(std::move(callback));
}

Engine::Subscription AdsManager::AddOnAdClosed(AdsEventsCallback callback) {
    return State().onAdClosed.Subscribe(std::move(callback));
}

// --- banners -------------------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    AdsState& state = State();
    // A banner switched off by the game or by the no-ads flag is an expected state, so it is
    // skipped without the warning.
    if (!state.isBannerEnabled || !IsForcedAdEnabled()) return;
    if (AdProviderHandler* handler = ReadyHandler(state.settings->bannerType)) handler->ShowBanner();
}

void AdsManager::DestroyBanner() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    if (AdProviderHandler* handler = ReadyHandler(State().settings->bannerType)) handler->DestroyBanner();
}

void AdsManager::HideBanner() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    if (AdProviderHandler* handler = ReadyHandler(State().settings->bannerType)) handler->HideBanner();
}

void AdsManager::EnableBanner() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    // Set first, because ShowBanner refuses while the flag is false.
    State().isBannerEnabled = true;
    ShowBanner();
}

void AdsManager::DisableBanner() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    // The flag outlasts this call, so a later ShowBanner, such as the one for the first ads, does
    // nothing until EnableBanner.
    State().isBannerEnabled = false;
    DestroyBanner();
}

// --- interstitials and rewarded videos -----------------------------------------------------------------

void AdsManager::RequestInterstitial() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    if (!IsForcedAdEnabled()) return;
    AdProviderHandler* handler = ReadyHandler(State().settings->interstitialType);
    // An ad that is already loaded is not requested again.
    if (handler != nullptr && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

bool AdsManager::IsInterstitialLoaded() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return false;
    }
    if (!IsForcedAdEnabled()) return false;
    AdProviderHandler* handler = GetHandler(State().settings->interstitialType);
    return handler != nullptr && handler->IsInterstitialLoaded();
}

void AdsManager::RequestRewardedVideo() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return;
    }
    // There is no forced-ads check here, so rewarded videos remain available after forced ads are
    // switched off.
    AdProviderHandler* handler = ReadyHandler(State().settings->rewardedVideoType);
    if (handler != nullptr && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

bool AdsManager::IsRewardedVideoLoaded() {
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        return false;
    }
    AdProviderHandler* handler = ReadyHandler(State().settings->rewardedVideoType);
    return handler != nullptr && handler->IsRewardedVideoLoaded();
}

void AdsManager::CancelPendingShow() {
    AdsState& state = State();
    // An active tween is the sign that a show is still waiting; without one there is nobody to
    // answer.
    if (!state.loadingTween.isActive()) return;
    state.loadingTween.Kill();
    state.loadingTween = {};
    SystemMessage::HideLoading();
    // Taken out before the state is reset, so the answer below still knows its type and its
    // caller.
    PendingShow cancelled = std::move(state.pendingShow);
    state.pendingShow = {};
    if (cancelled.type == AdType::RewardedVideo) {
        // A reward request that already has its answer gets no second one. Otherwise the wait ends
        // here, and the refusal is queued like any other result.
        if (!state.waitingForReward) return;
        state.waitingForReward = false;
    }
    Queue(std::move(cancelled.callback), false);
}

void AdsManager::ShowAfterLoading(AdType type, AdProviderHandler& handler) {
    AdsState& state = State();
    // There is one loading panel and one tween, so an older waiting show of either type is
    // cancelled and answered with false first.
    CancelPendingShow();
    const OwnedCallback<bool>& callback =
        type == AdType::RewardedVideo ? state.rewardedVideoCallback : state.interstitialCallback;
    // The handlers take a plain callback; the answer reaches the caller through the manager's reports.
    AdvertisementCallback plain = [callback](bool value) { callback.Invoke(value); };
    const AdProvider provider = handler.Provider();
    auto show = [type, provider, plain] {
        // The handler is looked up again when the delay ends, because a reset in between may have
        // destroyed the one passed in.
        AdProviderHandler* target = GetHandler(provider);
        if (target == nullptr) return;
        if (type == AdType::RewardedVideo) {
            target->ShowRewardedVideo(plain);
        } else {
            target->ShowInterstitial(plain);
        }
    };
    const float duration = state.settings->loadingAdDuration;
    // A duration of zero or less skips the loading panel and shows the ad within this call.
    if (duration <= 0.0f) {
        show();
        return;
    }
    SystemMessage::ShowLoading();
    SystemMessage::SetLoadingStatus(state.settings->loadingMessage);
    // The waiting show holds its own copy of the callback, since the next request overwrites the
    // one in the state, and a cancel has to answer the earlier caller.
    state.pendingShow = PendingShow{type, callback};
    state.loadingTween = Tween::DelayedCall(duration, [show] {
        State().pendingShow = {};  // the case itself reads as done from now on
        show();
        // The panel goes away after the ad has been asked to show, so the game is not uncovered
        // between the two.
        SystemMessage::HideLoading();
    });
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions,
                                  const Engine::Object* owner) {
    AdsState& state = State();
    // Stored before any check, because every refusal below reports through this callback.
    state.interstitialCallback = OwnedCallback<bool>(std::move(callback), owner);
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        ReportInterstitialResult(false);
        return;
    }
    AdProviderHandler* handler = GetHandler(state.settings->interstitialType);
    // Passing ignoreConditions skips only the timer and the extra conditions; forced ads must
    // still be on and the ad loaded. The null test comes before the calls on the handler, so the
    // order of these terms matters.
    const bool refused = !IsForcedAdEnabled() || handler == nullptr ||
                         (!ignoreConditions && (!IsInterstitialTimeReady() || !CheckExtraConditions())) ||
                         !handler->IsInitialized() || !handler->IsInterstitialLoaded();
    if (refused) {
        ReportInterstitialResult(false);
        return;
    }
    ShowAfterLoading(AdType::Interstitial, *handler);
}

void AdsManager::ShowRewardedVideo(AdvertisementCallback callback, bool showErrorMessage,
                                   const Engine::Object* owner) {
    AdsState& state = State();
    // A show still waiting behind the loading panel is this request's predecessor: it is answered now, as
    // the new request takes its place.
    if (state.loadingTween.isActive() && state.pendingShow.type == AdType::RewardedVideo) CancelPendingShow();
    state.rewardedVideoCallback = OwnedCallback<bool>(std::move(callback), owner);
    // This has to follow the cancel above, which clears the same flag for the earlier request, and
    // to precede the refusals below, which ReportReward would drop while the flag is false.
    state.waitingForReward = true;
    if (!IsActiveAndInitialized()) {
        WarnDisabled();
        ReportReward(false);
        return;
    }
    AdProviderHandler* handler = ReadyHandler(state.settings->rewardedVideoType);
    if (handler == nullptr || !handler->IsRewardedVideoLoaded()) {
        ReportReward(false);
        if (showErrorMessage)
            SystemMessage::ShowMessage("Network error. Please try again later", kNetworkErrorSeconds);
        return;
    }
    ShowAfterLoading(AdType::RewardedVideo, *handler);
}

// --- reports -------------------------------------------------------------------------------------------

void AdsManager::ReportModuleInitialized(AdProvider provider) {
    State().onModuleInitialized.Raise(provider);
}

void AdsManager::ReportAdLoaded(AdProvider provider, AdType type) {
    State().onAdLoaded.Raise(provider, type);
}

void AdsManager::ReportAdDisplayed(AdProvider provider, AdType type) {
    State().onAdDisplayed.Raise(provider, type);
    // Both the display and the close restart the wait, while banners leave it alone. With a delay
    // of 30, a display at 100 makes the next interstitial due after 130, and a close at 120 moves
    // that to 150.
    if (type != AdType::Banner) ResetInterstitialDelay();
}

void AdsManager::ReportAdClosed(AdProvider provider, AdType type) {
    State().onAdClosed.Raise(provider, type);
    if (type != AdType::Banner) ResetInterstitialDelay();
}

void AdsManager::ReportInterstitialResult(bool shown) {
    AdsState& state = State();
    if (!state.interstitialCallback.IsSet()) return;
    Queue(state.interstitialCallback, shown);
}

void AdsManager::ReportReward(bool rewarded) {
    AdsState& state = State();
    // The first answer to a request wins: after a reward of true is queued, a later false finds
    // the flag cleared and is dropped.
    if (!state.rewardedVideoCallback.IsSet() || !state.waitingForReward) return;
    Queue(state.rewardedVideoCallback, rewarded);
    state.waitingForReward = false;
    if (Verbose()) Engine::Debug::Logf("[AdsManager]: Reward received: {}", BoolText(rewarded));
}

// --- consent stubs -------------------------------------------------------------------------------------

namespace {

void WarnUmpDisabled() {
    const AdsSettings* settings = AdsManager::Settings();
    // Nothing is logged before the settings are known, or when UMP is enabled.
    if (settings != nullptr && !settings->isUMPEnabled && Verbose())
        Engine::Debug::LogWarning("[AdsManager]: UMP is disabled in Monetization Settings!");
}

}  // namespace

void AdsManager::ResetConsent() {
    WarnUmpDisabled();
}

ConsentRequirementStatus AdsManager::GetConsentStatus() {
    WarnUmpDisabled();
    // A fixed answer that does not depend on the settings or on the consent tasks.
    return ConsentRequirementStatus::Unknown;
}

bool AdsManager::IsConsentRequired() {
    WarnUmpDisabled();
    return false;
}

// --- the frame -----------------------------------------------------------------------------------------

void AdsManager::ProcessEvents() {
    AdsState& state = State();
    // Results queued before set-up, such as refusals, stay in the queue and run in the first pass
    // after it.
    if (!state.isInitialized) return;
    std::vector<QueuedEvent>& events = state.mainThreadEvents;
    // Index-based: a callback may queue more (they run in this pass) and grow the vector under us. Each is
    // moved out before it runs, so one that throws is not run again next frame.
    while (state.nextEvent < events.size()) {
        const QueuedEvent event = std::move(events[state.nextEvent]);
        // Advanced before the event runs. With A, B and C queued, if B throws, the index is
        // already 2 and the next frame goes on with C.
        ++state.nextEvent;
        event.Run();
    }
    events.clear();  // keeps its capacity: no allocation in steady state
    // Reset together with the clear; an index left behind would skip the events queued next.
    state.nextEvent = 0;

    if (state.settings->autoShowInterstitial && state.nextInterstitialTime < Now()) {
        ShowInterstitial(nullptr, false);
        // Restarted even when the show was refused, so an ad that is not ready is not tried every
        // frame. With a delay of 30, a refusal at 100 leads to the next try after 130.
        ResetInterstitialDelay();
    }
}

size_t AdsManager::PendingEventCount() {
    const AdsState& state = State();
    // Events already taken out stay in the vector until the pass ends, so they are subtracted:
    // five queued with two taken out gives 3.
    return state.mainThreadEvents.size() - state.nextEvent;
}

}  // namespace Virelo
