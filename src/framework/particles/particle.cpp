/*
 * Checks a particle's name and template and gives it a pool of its own. The same two checks run in
 * the constructor, where they only log, and in Init, where a failure ends the call before a pool
 * is made. DestroyPool lowers the flag that makes Init run once, so the two can alternate.
 */
#include "framework/particles/particle.h"

#include <utility>

#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "engine/render/particle_system.h"
#include "framework/particles/particle_behaviour.h"
#include "framework/particles/particles_controller.h"
#include "framework/pool/pool_manager.h"

namespace Virelo {
namespace {

bool CheckName(const Particle& particle) {
    if (particle.HasName()) return true;
    Engine::Debug::LogError("[Particles]: Particle name can't be empty!");
    return false;
}

bool CheckPrefab(const Particle& particle) {
    if (particle.HasPrefab()) return true;
    Engine::Debug::LogErrorf("[Particles]: Prefab isn't linked for {0} particle", particle.particleName);
    return false;
}

}  // namespace

Particle::Particle(std::string name, std::string prefab)
    : particleName(std::move(name)), particlePrefab(std::move(prefab)) {
    CheckName(*this);
    CheckPrefab(*this);
}

bool Particle::HasPrefab() const {
    return !particlePrefab.empty() && Engine::TemplateLibrary::Has(particlePrefab);
}

void Particle::Init() {
    // A failed check leaves the flag down, so a later Init can still succeed once the library has
    // the template.
    if (!CheckName(*this) || !CheckPrefab(*this)) return;
    if (initialised_) return;
    initialised_ = true;
    pool_ = std::make_unique<Pool>(particlePrefab, std::string(kPoolPrefix) + particleName);
    hasBehaviour_ = Engine::TemplateLibrary::Carries<ParticleBehaviour>(particlePrefab);
    hasParticleSystem_ = Engine::TemplateLibrary::Carries<Engine::ParticleSystem>(particlePrefab);
    // The pool is kept even then; the controller reads this flag and takes nothing from it.
    if (!hasParticleSystem_)
        Engine::Debug::LogErrorf(
            "[Particles]: Particle ({0}) prefab doesn't contain a ParticleSystem component!", particleName);
}

void Particle::DestroyPool() {
    initialised_ = false;
    if (pool_ == nullptr) return;
    // The manager needs the pool while it still exists, so the owner lets go of it only
    // afterwards.
    PoolManager::DestroyPool(pool_.get());
    pool_.reset();
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) {
    return ParticlesController::PlayParticle(this, delay);
}

}  // namespace Virelo
