// What both finish lines share: their particle lists, and telling a character still in play from the
// rest of what touches them.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace Engine {
class Collider;
}

namespace Virelo {

using ParticleList = std::vector<Engine::Ref<Engine::ParticleSystem>>;

namespace FinishEffects {

void PlayAll(const ParticleList& particles);
void StopAndClearAll(const ParticleList& particles);
// The collider belongs to a character that has not been removed from play.
bool IsCharacterInPlay(const Engine::Collider* other);

}  // namespace FinishEffects
}  // namespace Virelo
