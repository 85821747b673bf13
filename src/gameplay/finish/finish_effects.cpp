/*
 * Starts or stops a finish line's particles, skipping empty references, and tests whether a
 * touching collider belongs to a character still in play.
 */
#include "gameplay/finish/finish_effects.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "gameplay/characters/character_behavior.h"

namespace Virelo::FinishEffects {

void PlayAll(const ParticleList& particles) {
    for (const Engine::Ref<Engine::ParticleSystem>& particle : particles) {
        if (Engine::ParticleSystem* system = particle.Get()) system->Play();
    }
}

void StopAndClearAll(const ParticleList& particles) {
    for (const Engine::Ref<Engine::ParticleSystem>& particle : particles) {
        // Clearing also removes particles already in the air; ending only the emission would leave
        // them to live out.
        if (Engine::ParticleSystem* system = particle.Get())
            system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

bool IsCharacterInPlay(const Engine::Collider* other) {
    if (other == nullptr) return false;
    const auto* character = other->gameObject()->GetComponent<CharacterBehavior>();
    return character != nullptr && !character->IsRemoved();
}

}  // namespace Virelo::FinishEffects
