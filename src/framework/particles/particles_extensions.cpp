/*
 * Passes a particle system and its delay unchanged to the ParticlesController, whose ParticleCase
 * goes straight back to the caller.
 */
#include "framework/particles/particles_extensions.h"

#include "framework/particles/particles_controller.h"

namespace Virelo {

std::shared_ptr<ParticleCase> ParticlesExtensions::PlayParticle(Engine::ParticleSystem* particleSystem,
                                                                float delay) {
    return ParticlesController::PlayParticle(particleSystem, delay);
}

}  // namespace Virelo
