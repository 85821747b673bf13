/*
 * Simulates particles on the CPU and draws each as a sprite. A play starts with a burst, Simulate
 * then ages, moves and emits particles, and Emit turns the living ones into draws. emitting_ says
 * that new particles may appear and playing_ that Update has work, so a system plays on after
 * emission ends until its last particle dies. The random generator is seeded at the first play
 * only, so a replay continues its sequence.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_frame.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

template <typename Visit>
void VisitBelow(const Transform& parent, Visit& visit) {
    // Depth first: a child's own systems are visited before those of its children. Inactive
    // objects are not skipped here; PlaySelf makes that test itself.
    for (Transform* child : parent.children()) {
        for (const auto& component : child->gameObject()->components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
        }
        VisitBelow(*child, visit);
    }
}

// The system, then every particle system below its object, in hierarchy order.
template <typename System, typename Visit>
void ForEachSystem(System& system, bool withChildren, Visit&& visit) {
    visit(system);
    if (withChildren) VisitBelow(*system.transform(), visit);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

// A system already playing goes on; a stopped one starts a new play from its start. An inactive system
// does not play (it could never end).
void ParticleSystem::PlaySelf() {
    // A system that has stopped emitting but still has particles passes this test, and the old
    // particles live on beside the new burst.
    if (!isActiveAndEnabled() || (playing_ && emitting_)) return;
    if (!seeded_) {
        random_.Seed(randomSeed);
        seeded_ = true;
    }
    // A negative maximum becomes 0, since casting it to size_t would ask for an enormous capacity.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emissionCarry_ = 0.0f;
    Spawn(burstCount);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(*this, withChildren, [behavior](ParticleSystem& system) {
        system.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.particles_.clear();
        // Particles left behind by a plain stop keep the system playing until Simulate retires the
        // last one.
        system.playing_ = !system.particles_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        if (!system.emitting_) system.playing_ = false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForEachSystem(*this, withChildren, [&alive](const ParticleSystem& system) {
        alive = alive || system.playing_ || !system.particles_.empty();
    });
    return alive;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) {
            // The index stays put, because the particle moved into this slot has not been aged
            // yet.
            particle = particles_.back();  // order does not matter: each particle is drawn on its own
            particles_.pop_back();
            continue;
        }
        particle.velocity.y -= gravityModifier * kGravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        ++i;
    }
    if (emitting_) {
        time_ += deltaTime;
        // The fraction is carried between steps: 30 per second at 0.02 s owes 0.6, so the first
        // step spawns none, the second reaches 1.2, spawns one and keeps 0.2. Dropping it would
        // leave such a rate emitting nothing.
        emissionCarry_ += std::max(rateOverTime, 0.0f) * deltaTime;
        const int owed = static_cast<int>(emissionCarry_);
        emissionCarry_ -= static_cast<float>(owed);
        Spawn(owed);
        if (time_ >= duration) {
            if (looping && duration > 0.0f) {
                // Keeps the overshoot so loops do not drift: with a duration of 2, a time of 2.5
                // restarts at 0.5.
                time_ = std::fmod(time_, duration);
                Spawn(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Checked after spawning, so particles born in the final emitting step still keep the system
    // playing.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Spawn(int count) {
    // Written as a negation so NaN is refused too. A positive lifetime is also what the division
    // in Emit relies on.
    if (!(startLifetime > 0.0f)) return;
    const glm::vec3 origin = transform()->position();
    const glm::vec3 up = transform()->up();
    const float scatter = std::clamp(spread, 0.0f, 1.0f);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // Spread 0 sends every particle along up; at 1 the scatter can be up to twice as long as
        // up and turn a particle downwards.
        glm::vec3 direction = up + random_.InsideUnitSphere() * scatter * 2.0f;
        // Scatter can almost cancel up, and a vector near zero has no usable direction to
        // normalize.
        if (glm::dot(direction, direction) < 1e-6f) direction = up;
        particles_.push_back(
            Particle{origin, glm::normalize(direction) * startSpeed, 0.0f, startLifetime, startSize});
    }
}

void ParticleSystem::Emit(RenderFrame& frame) {
    const glm::vec3 scale = transform()->lossyScale();
    // Positions are in world space, so moving the object leaves living particles where they are,
    // while its current scale resizes them all.
    const glm::vec2 objectScale(scale.x, scale.y);
    for (const Particle& particle : particles_) {
        Color color = startColor;
        color.a *= 1.0f - particle.age / particle.lifetime;  // fades out over its life
        frame.sprites.push_back(
            SpriteDraw{particle.position, glm::vec2(particle.size) * objectScale, color, sprite});
    }
}

void ParticleSystem::OnRendererEnabled() {
    if (playOnAwake) PlaySelf();
}

// An inactive system shows nothing and holds no particles; it plays afresh when activated.
void ParticleSystem::OnRendererDisabled() {
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

}  // namespace Engine
