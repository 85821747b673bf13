// Plays particle effects: named effects registered from authored data, each played from its own pool, or
// any particle system already in the scene. Every play returns a ParticleCase (an inert one when there is
// nothing to play, so callers can always chain on it).
//
// The registry (name hash to Particle), the running cases and the pending delayed starts are static, so
// plays work from anywhere; the controller's object hosts the cleanup routine, which runs a pass every 7th
// frame, and its destruction ends every pending start, forgets the running cases and destroys the pools.
//
// A cleanup pass walks the running cases from the last to the first and takes out: a case whose system is
// gone or that was disabled already; a force-stopped case (its system is stopped again, its object left
// active: its owner deactivates it); a case past its end time or whose system has died out, which is
// disabled, so a pooled object goes back to its pool and the case's callbacks run once. An entry is taken
// out before its callbacks run, since a callback may start another play. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "framework/particles/particle.h"
#include "framework/particles/particle_case.h"

namespace Virelo {

class ParticlesController : public Engine::Component {
    ENGINE_COMPONENT(ParticlesController, "Virelo.ParticlesController")
public:
    static constexpr int kCleanupInterval = 7;  // frames between two cleanup passes
    static constexpr int kRegistrationFailed = -1;

    std::vector<std::shared_ptr<Particle>> particles;

    // Registers every authored particle in order and starts the cleanup routine.
    void Init();

    // The name's hash, or -1 with an error (empty name, no template, a name already registered).
    static int32_t RegisterParticle(const std::shared_ptr<Particle>& particle);
    static int32_t RegisterParticle(std::string name, std::string prefab);
    static bool HasParticle(std::string_view name);
    static bool HasParticle(int32_t hash);

    // On a miss (with an error) or when nothing can be played: an inert case. A delay above 0 starts the
    // play that many seconds of game time later.
    static std::shared_ptr<ParticleCase> PlayParticle(std::string_view name, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(int32_t hash, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(Particle* particle, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(Engine::ParticleSystem* particleSystem,
                                                      float delay = 0.0f);

    // One cleanup pass, as the routine runs it.
    static void CleanupPass();
    static size_t ActiveCount();
    static size_t PendingCount();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    static std::shared_ptr<ParticleCase> StartSystem(Engine::ParticleSystem* particleSystem, float delay,
                                                     bool resetParent);
    static void StartDelayed(const std::shared_ptr<ParticleCase>& particleCase);
    void StartCleanup();
    Engine::Routine CleanupRoutine();

    bool initialised_ = false;
    bool cleanupRunning_ = false;
};

}  // namespace Virelo
