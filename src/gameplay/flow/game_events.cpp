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

void GameEvents::ResetStatics() {
    OnLevelCompleted().Clear();
}

}  // namespace Virelo
