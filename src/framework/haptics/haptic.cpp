/*
 * Keeps the whole service in one HapticState and forwards plays to its player while the switch is
 * on. Init loads the switch from the save and readies the player; SetHapticActive writes changes
 * back to the save and tells listeners. Unload ends a session but keeps the player, while
 * ResetStatics replaces everything.
 */
#include "framework/haptics/haptic.h"

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/haptics/android_haptic_wrapper.h"
#include "framework/haptics/haptic_save.h"
#include "framework/save/save_controller.h"

namespace Virelo {
namespace {

struct HapticState {
    // Off until Init has read the save, so earlier plays are dropped.
    bool active = false;
    bool initialised = false;
    bool verboseLogging = false;
    std::unique_ptr<BaseHapticWrapper> player = Haptic::CreatePlayer();
    std::shared_ptr<HapticSave> save;
    SimpleBoolEvent onStateChanged;
};

// The state is built on first use, so it exists whenever a caller first asks for it, and each
// access checks the thread.
HapticState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static HapticState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Haptic.ResetStatics",
                                                   [] { Haptic::ResetStatics(); });

}  // namespace

// Also replaces a player given to SetPlayer with a new one from CreatePlayer, and drops event
// handlers and the verbose setting.
void Haptic::ResetStatics() {
    State() = HapticState{};
}

const HapticPattern& Haptic::DefaultPattern() {
    static const HapticPattern light("light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}});
    return light;
}

std::unique_ptr<BaseHapticWrapper> Haptic::CreatePlayer() {
    return std::make_unique<AndroidHapticWrapper>();
}

BaseHapticWrapper* Haptic::Player() {
    return State().player.get();
}

void Haptic::SetPlayer(std::unique_ptr<BaseHapticWrapper> player) {
    State().player = std::move(player);
}

void Haptic::Init() {
    HapticState& state = State();
    state.save = SaveController::GetSaveObject<HapticSave>(kSaveKey);
    // Without a loaded save (already logged) the switch starts on, as a new save would have it.
    state.active = state.save == nullptr || state.save->IsActive;
    if (state.player == nullptr) {
        Engine::Debug::LogWarning("[Haptic]: Unsupported platform");
        return;
    }
    state.initialised = true;
    // The order matters: the Android player's Init clears its patterns, so the default one has to
    // be registered afterwards.
    state.player->Init();
    state.player->RegisterPattern(DefaultPattern());
}

bool Haptic::IsActive() {
    return State().active;
}

void Haptic::SetHapticActive(bool on) {
    HapticState& state = State();
    state.active = on;
    if (state.save != nullptr) state.save->IsActive = on;
    SaveController::MarkSaveRequired();
    if (state.verboseLogging)
        Engine::Debug::Logf("[Haptic]: Haptic state changed: {}", on ? "Active" : "Disabled");
    // Raised last, so a handler that calls IsActive already sees the new value. It is raised even
    // when the switch did not change.
    state.onStateChanged.Raise(on);
}

SimpleBoolEvent& Haptic::OnStateChanged() {
    return State().onStateChanged;
}

void Haptic::Play(float duration, float intensity) {
    const HapticState& state = State();
    // A duration that is not a number passes this test; the Android player turns it into 0 ms and
    // plays nothing.
    if (!state.active || duration <= 0.0f) return;
    if (state.player != nullptr) state.player->Play(duration, intensity);
}

void Haptic::PlayPreset(const HapticData& data) {
    Play(data.duration, data.intensity);
}

void Haptic::PlayPattern(const HapticPattern& pattern) {
    PlayPattern(pattern.ID);
}

void Haptic::PlayPattern(const std::string& patternId) {
    const HapticState& state = State();
    if (state.active && state.player != nullptr) state.player->PlayPattern(patternId);
}

// Not tied to the switch: a pattern registered while haptics are off can be played once they are
// on.
void Haptic::RegisterPattern(const HapticPattern& pattern) {
    if (BaseHapticWrapper* player = State().player.get()) player->RegisterPattern(pattern);
}

void Haptic::EnableVerboseLogging() {
    State().verboseLogging = true;
}

bool Haptic::IsVerboseLogging() {
    return State().verboseLogging;
}

void Haptic::SetVerboseLogging(bool on) {
    State().verboseLogging = on;
}

bool Haptic::IsInitialised() {
    return State().initialised;
}

void Haptic::SetInitialised(bool initialised) {
    State().initialised = initialised;
}

// Listeners are not told that the switch went off. The player with its patterns and the verbose
// setting stay as they were.
void Haptic::Unload() {
    HapticState& state = State();
    state.active = false;
    state.initialised = false;
    state.save.reset();
    state.onStateChanged.Clear();
}

}  // namespace Virelo
