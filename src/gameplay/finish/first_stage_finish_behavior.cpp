/*
 * Joins the road on init and leaves it on clear; a contact by a character in play starts the
 * particles, then raises the reached event.
 */
#include "gameplay/finish/first_stage_finish_behavior.h"

#include "engine/core/game_object.h"
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

void FirstStageFinishBehavior::Init(const AbstractLevelData& data) {
    Register();
    transform()->SetPosition(data.position);
    // Whoever wants to listen has to subscribe after Init.
    onReached_.Clear();
}

void FirstStageFinishBehavior::Clear() {
    Unregister();
    gameObject()->SetActive(false);
    FinishEffects::StopAndClearAll(particles);
}

void FirstStageFinishBehavior::OnTriggerEnter(Engine::Collider* other) {
    if (!FinishEffects::IsCharacterInPlay(other)) return;
    FinishEffects::PlayAll(particles);
    onReached_.Raise();
}

}  // namespace Virelo
