#include "gameplay/movement/movement_manager.h"

#include <algorithm>

#include "engine/core/startup_stages.h"
#include "gameplay/movement/movement_mode.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {
namespace {

struct State {
    std::unique_ptr<MovementMode> mode;
    std::vector<OppositeMover*> movers;
};

State& Statics() {
    static State state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "MovementManager.ResetStatics",
                                                   [] { MovementManager::ResetStatics(); });

}  // namespace

MovementMode* MovementManager::CurrentMode() {
    return Statics().mode.get();
}

void MovementManager::SetCurrentMode(std::unique_ptr<MovementMode> mode) {
    Statics().mode = std::move(mode);
}

void MovementManager::RegisterMover(OppositeMover* mover) {
    if (mover == nullptr) return;
    std::vector<OppositeMover*>& movers = Statics().movers;
    if (std::find(movers.begin(), movers.end(), mover) != movers.end()) return;
    movers.push_back(mover);
    if (MovementMode* mode = CurrentMode()) mode->ApplyToMover(*mover);
}

void MovementManager::UnregisterMover(OppositeMover* mover) {
    std::vector<OppositeMover*>& movers = Statics().movers;
    movers.erase(std::remove(movers.begin(), movers.end(), mover), movers.end());
}

const std::vector<OppositeMover*>& MovementManager::Movers() {
    return Statics().movers;
}

void MovementManager::StopAll() {
    // A copy: a mover told to stop may leave the registry.
    const std::vector<OppositeMover*> movers = Statics().movers;
    for (OppositeMover* mover : movers)
        mover->SetMoving(false, 0.0f);
    if (PlayerBehavior* squad = PlayerBehavior::Instance()) squad->SetMoving(false);
}

void MovementManager::OnDestroy() {
    ResetStatics();
}

void MovementManager::ResetStatics() {
    Statics().mode.reset();
    Statics().movers.clear();
}

}  // namespace Virelo
