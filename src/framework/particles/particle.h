// One named effect: a particle name and the template that holds its particle system, played from its own
// pool "Particle_" + name. The authored pair is kept even when faulty (the faults are logged); Init makes
// the pool once, and DestroyPool undoes it.
#pragma once

#include <memory>
#include <string>

#include "framework/pool/pool.h"

namespace Virelo {

class ParticleCase;

class Particle {
public:
    static constexpr std::string_view kPoolPrefix = "Particle_";

    std::string particleName;
    std::string particlePrefab;  // a template name

    Particle() = default;
    // Logs an empty name or a missing template, and keeps them anyway.
    Particle(std::string name, std::string prefab);
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    // Once: the pool, and what the template carries. An empty name or a missing template ends the call.
    void Init();
    void DestroyPool();

    // ParticlesController::PlayParticle of this particle.
    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

    const std::string& ParticleName() const { return particleName; }
    const std::string& ParticlePrefab() const { return particlePrefab; }
    Pool* ParticlePool() const { return pool_.get(); }
    bool IsInitialised() const { return initialised_; }
    bool HasBehaviour() const { return hasBehaviour_; }
    // Whether the template's root carries a particle system: without one a play has nothing to start.
    bool HasParticleSystem() const { return hasParticleSystem_; }

    // A template counts as linked when it is named and the template library has it.
    bool HasName() const { return !particleName.empty(); }
    bool HasPrefab() const;

private:
    std::unique_ptr<Pool> pool_;
    bool initialised_ = false;
    bool hasBehaviour_ = false;
    bool hasParticleSystem_ = false;
};

}  // namespace Virelo
