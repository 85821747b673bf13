// Plays a scene's own particle system through the controller, so its end is retired like any effect's.
#pragma once

#include <memory>

#include "engine/render/particle_system.h"
#include "framework/particles/particle_case.h"

namespace Virelo {

class ParticlesExtensions {
public:
    static std::shared_ptr<ParticleCase> PlayParticle(Engine::ParticleSystem* particleSystem,
                                                      float delay = 0.0f);
};

}  // namespace Virelo
