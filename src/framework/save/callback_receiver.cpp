/*
 * Runs the save controller's timed work as routines on this component, saves on focus loss and
 * stops the writer on destruction.
 */
#include "framework/save/callback_receiver.h"

#include "engine/core/routine.h"

namespace Virelo {
namespace {

// Scaled seconds: the autosave waits while the game's time scale is 0.
Engine::Routine AutoSaveRoutine(float delay) {
    for (;;) {
        // Waiting first means a delay of 60 gives the first save after 60 seconds, not at once.
        co_await Engine::WaitSeconds(delay);
        SaveController::SaveGame(false, true);
    }
}

Engine::Routine ShowMessageRoutine(std::string message, float duration) {
    // The message is a by-value parameter kept in the coroutine frame, so the captured reference
    // stays valid across the wait.
    co_await Engine::WaitUntil(
        [&message, duration] { return SaveController::TryShowNotice(message, duration); });
}

}  // namespace

void SaveController::CallbackReceiver::ShowWhenMessagesReady(std::string message, float duration) {
    StartRoutine(ShowMessageRoutine(std::move(message), duration));
}

void SaveController::CallbackReceiver::StartAutoSave(float delay) {
    StartRoutine(AutoSaveRoutine(delay));
}

void SaveController::CallbackReceiver::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveController::SaveGame(false, true);
}

void SaveController::CallbackReceiver::OnDestroy() {
    SaveController::StopWriter();
}

}  // namespace Virelo
