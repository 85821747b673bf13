/*
 * Holds each event as a function-local static, built on first use, so code that runs during static
 * initialisation can already subscribe. The start-up hook empties them through ResetStatics, which
 * also drops any handler subscribed before that stage.
 */
#include "gameplay/flow/game_events.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "GameEvents.ResetStatics",
                                                   [] { GameEvents::ResetStatics(); });

}  // namespace

SimpleEvent& GameEvents::OnLevelCompleted() {
    static SimpleEvent event;
    return event;
}

SimpleIntEvent& GameEvents::OnPointsChanged() {
    static SimpleIntEvent event;
    return event;
}

SimpleIntEvent& GameEvents::OnCashChanged() {
    static SimpleIntEvent event;
    return event;
}

SimpleStringEvent& GameEvents::OnLoginSucceeded() {
    static SimpleStringEvent event;
    return event;
}

SimpleStringEvent& GameEvents::OnLoginFailed() {
    static SimpleStringEvent event;
    return event;
}

SimpleStringEvent& GameEvents::OnLoginRequested() {
    static SimpleStringEvent event;
    return event;
}

SimpleBoolEvent& GameEvents::OnGuestModeChanged() {
    static SimpleBoolEvent event;
    return event;
}

// Clearing keeps the event objects themselves, so references handed out earlier stay valid. An
// event added to the class needs its own line here, or its handlers survive the reset.
void GameEvents::ResetStatics() {
    OnLevelCompleted().Clear();
    OnPointsChanged().Clear();
    OnCashChanged().Clear();
    OnLoginSucceeded().Clear();
    OnLoginFailed().Clear();
    OnLoginRequested().Clear();
    OnGuestModeChanged().Clear();
}

}  // namespace Virelo
