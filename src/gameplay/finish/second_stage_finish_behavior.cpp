/*
 * Lets one character per activation finish the bonus stage: Activate rearms the flag and the
 * collider, and the first valid contact uses both up.
 */
#include "gameplay/finish/second_stage_finish_behavior.h"

#include <memory>

#include "engine/core/game_object.h"
#include "framework/save/save_controller.h"
#include "gameplay/finish/bonus_stage_save.h"
#include "gameplay/flow/game_controller.h"

namespace Virelo {
namespace {

void SetColliderEnabled(const Engine::Ref<Engine::Collider>& collider, bool enabled) {
    if (Engine::Collider* c = collider.Get()) c->SetEnabled(enabled);
}

}  // namespace

// Reached listeners stay subscribed from one activation to the next; neither this nor Clear drops
// them.
void SecondStageFinishBehavior::Activate() {
    Register();
    crossed_ = false;
    SetColliderEnabled(finishCollider, true);
}

void SecondStageFinishBehavior::Clear() {
    FinishEffects::StopAndClearAll(particles);
    gameObject()->SetActive(false);
    Unregister();
}

void SecondStageFinishBehavior::OnTriggerEnter(Engine::Collider* other) {
    // Outside a run (a failed one waiting for a revive, a level behind the menu) a contact counts nothing.
    if (crossed_ || !GameController::IsGameActive() || !FinishEffects::IsCharacterInPlay(other)) return;
    // Set before the event is raised, so a further contact finds the line already crossed.
    crossed_ = true;
    FinishEffects::PlayAll(particles);
    if (auto save = SaveController::GetSaveObject<BonusStageSave>(BonusStageSave::kSaveKey))
        save->CountStagePlayed();
    // Raised after the count, so a listener already sees the new stage number.
    onReached_.Raise();
    SetColliderEnabled(finishCollider, false);
}

}  // namespace Virelo
