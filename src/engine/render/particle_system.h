// A simple emitter of camera-facing particles (sparks, puffs, confetti), simulated in world space with
// scaled time and drawn as tinted pictures that fade over their life.
//
// A play runs for `duration` seconds: `burstCount` particles at its start, then `rateOverTime` per second;
// a looping system starts over when the duration ends, a non-looping one stops emitting and ends once its
// last particle has died. A system is alive while it plays, even before its first particle, and while any
// particle remains. Stopping ends the emission (the particles left die on their own) or, with
// StopEmittingAndClear, removes them too. The "with children" forms act on this system and every particle
// system among its object's descendants, active or not.
//
// Particles live in one vector reserved for maxParticles, so emitting allocates nothing once a system has
// played. Each system draws from its own random sequence, so effects never shift the game's own sequence.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/xoshiro_random.h"
#include "engine/render/renderer.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(ParticleSystem, "Engine.ParticleSystem")
public:
    float duration = 1.0f;  // seconds of one play
    bool looping = false;
    bool playOnAwake = true;  // plays whenever its object becomes active
    float startLifetime = 1.0f;
    float startSpeed = 3.0f;
    float startSize = 0.25f;  // world units
    Color startColor = Color::White;
    float gravityModifier = 0.0f;  // times 9.81 downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    int burstCount = 0;            // particles at the start of each play
    int maxParticles = 100;
    // 0 sends particles along the object's up direction; 1 anywhere within the half space above it.
    float spread = 0.5f;
    std::string sprite = "particle_dot";
    uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }  // seconds into the current play

    void Update() override;
    void Emit(RenderFrame& frame) override;

protected:
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    void PlaySelf();
    void Spawn(int count);
    void Simulate(float deltaTime);

    std::vector<Particle> particles_;
    XoshiroRandom random_;
    float time_ = 0.0f;
    float emissionCarry_ = 0.0f;  // the fraction of a particle owed to the next step
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
};

}  // namespace Engine
