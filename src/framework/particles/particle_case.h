// The handle of one play of a particle system: callers place the effect, re-parent it, give it a time
// limit, hear about its end or stop it, with setters that chain:
//   ParticlesController::PlayParticle("Spark Burst")->SetPosition(hit).SetDuration(0.5f);
//
// A case is inert when it has no system (a failed play) and once it has been disabled: its setters then do
// nothing, so a caller that kept a finished case cannot move or stop a pooled object that a later play now
// uses. The system is held by weak reference, since its object may be destroyed with a parent at any time.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "framework/particles/particle_behaviour.h"

namespace Virelo {

class ParticleCase {
public:
    using DisabledCallback = std::function<void()>;
    static constexpr float kNoEndTime = -1.0f;

    // An inert case, for plays that found nothing to play.
    ParticleCase() = default;
    // delayed: the system is stopped (and cleared) until the play starts; else it plays now.
    ParticleCase(Engine::ParticleSystem* particleSystem, bool delayed, bool resetParent);
    ParticleCase(const ParticleCase&) = delete;
    ParticleCase& operator=(const ParticleCase&) = delete;

    ParticleCase& SetPosition(const glm::vec3& position);
    ParticleCase& SetLocalRotation(const glm::quat& rotation);
    ParticleCase& SetParent(Engine::Transform* parent, const glm::vec3& localPosition);
    // Game time from now after which a cleanup pass disables the case.
    ParticleCase& SetDuration(float seconds);
    // Replaces every callback the case had.
    ParticleCase& SetDisabledCallback(DisabledCallback callback);
    ParticleCase& AddDisabledCallback(DisabledCallback callback);
    // The system, then every particle system below its object, inactive ones included.
    ParticleCase& ForEachSystem(const std::function<void(Engine::ParticleSystem&)>& action);

    // Detaches a pooled effect, stops the system, deactivates its object (a pooled one goes back to its
    // pool), tells the behaviour and raises the callbacks. Once only: a disabled case is inert.
    void Disable();
    // Detaches a pooled effect and stops the system and its children, but leaves the object active (its
    // owner deactivates it); raises the callbacks.
    void ForceStop(Engine::ParticleSystemStopBehavior stopBehaviour);
    bool IsForceStopped() const { return forceStopped_; }
    ParticleCase& IsForceStopped(bool value);

    Engine::ParticleSystem* ParticleSystem() const { return particleSystem_.Get(); }
    float EndTime() const { return endTime_; }
    bool ResetParent() const { return resetParent_; }
    bool IsDisabled() const { return disabled_; }
    // Has a live system and has not been disabled: the setters act.
    bool IsLive() const { return !disabled_ && particleSystem_.Get() != nullptr; }

private:
    void Detach(Engine::ParticleSystem& system) const;
    void RaiseDisabled();

    Engine::Ref<Engine::ParticleSystem> particleSystem_;
    Engine::Ref<ParticleBehaviour> behaviour_;
    std::vector<DisabledCallback> onDisabled_;
    float endTime_ = kNoEndTime;
    bool resetParent_ = false;
    bool forceStopped_ = false;
    bool disabled_ = false;
};

}  // namespace Virelo
