/*
 * Wraps one play of a particle system, from its start in the constructor to its end in Disable or
 * ForceStop. Disable makes the case inert, while ForceStop only raises a flag and leaves the case
 * live until the controller drops it. System and behaviour are looked up through their references
 * at each use, because either can be destroyed between two calls.
 */
#include "framework/particles/particle_case.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

namespace Virelo {

ParticleCase::ParticleCase(Engine::ParticleSystem* particleSystem, bool delayed, bool resetParent) {
    if (particleSystem == nullptr) {
        Engine::Debug::LogError(
            "ParticleCase constructor error: 'particleSystem' cannot be null. Please provide a valid "
            "ParticleSystem instance.");
        // Returning before a field is set leaves the case without a system, which makes it inert.
        return;
    }
    particleSystem_ = particleSystem;
    resetParent_ = resetParent;
    // Cleared as well as stopped: an object activated for a later start must show nothing until then.
    if (delayed) {
        particleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    } else {
        particleSystem->Play();
    }
    behaviour_ = particleSystem->GetComponent<ParticleBehaviour>();
    // This runs for a delayed play too, so the behaviour hears of the play when the case is made,
    // not when the particles start.
    if (ParticleBehaviour* behaviour = behaviour_.Get()) behaviour->OnPlayed();
}

ParticleCase& ParticleCase::SetPosition(const glm::vec3& position) {
    if (IsLive()) particleSystem_->transform()->SetPosition(position);
    return *this;
}

ParticleCase& ParticleCase::SetLocalRotation(const glm::quat& rotation) {
    if (IsLive()) particleSystem_->transform()->SetLocalRotation(rotation);
    return *this;
}

ParticleCase& ParticleCase::SetParent(Engine::Transform* parent, const glm::vec3& localPosition) {
    if (!IsLive()) return *this;
    Engine::Transform* transform = particleSystem_->transform();
    transform->SetParent(parent, false);
    // Set after the new parent, since a local position is measured from it.
    transform->SetLocalPosition(localPosition);
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float seconds) {
    // The end is counted from this call, not from a delayed start: SetDuration(0.5) at time 10
    // gives 10.5, even if the play begins at 10.3. A second call replaces the first.
    if (IsLive()) endTime_ = Engine::Time::CurrentTime() + seconds;
    return *this;
}

ParticleCase& ParticleCase::SetDisabledCallback(DisabledCallback callback) {
    if (!IsLive()) return *this;
    onDisabled_.clear();
    onDisabled_.push_back(std::move(callback));
    return *this;
}

ParticleCase& ParticleCase::AddDisabledCallback(DisabledCallback callback) {
    if (IsLive()) onDisabled_.push_back(std::move(callback));
    return *this;
}

ParticleCase& ParticleCase::ForEachSystem(const std::function<void(Engine::ParticleSystem&)>& action) {
    if (!IsLive()) return *this;
    Engine::ParticleSystem* system = particleSystem_.Get();
    // The case's own system goes first, and the walk then begins at its children, so it is not
    // visited twice.
    action(*system);
    // Collected before any call, so an action that re-parents a system cannot upset the walk.
    std::vector<Engine::ParticleSystem*> below;
    for (Engine::Transform* child : system->transform()->children()) {
        for (Engine::ParticleSystem* found :
             child->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
            below.push_back(found);
    }
    for (Engine::ParticleSystem* found : below)
        action(*found);
    return *this;
}

ParticleCase& ParticleCase::IsForceStopped(bool value) {
    // Only the flag changes here. If the case is on the controller's active list, a cleanup pass
    // then stops its emission and drops it without raising callbacks.
    if (IsLive()) forceStopped_ = value;
    return *this;
}

void ParticleCase::Disable() {
    if (disabled_) return;
    // Set before any outside code runs: a callback that calls Disable again returns at the check
    // above.
    disabled_ = true;
    if (Engine::ParticleSystem* system = particleSystem_.Get()) {
        // Taken off the caller's parent first, so that a pooled object does not go back while it
        // could still be destroyed with that parent.
        Detach(*system);
        system->Stop();
        system->gameObject()->SetActive(false);
    }
    if (ParticleBehaviour* behaviour = behaviour_.Get()) behaviour->OnDisabled();
    RaiseDisabled();
}

void ParticleCase::ForceStop(Engine::ParticleSystemStopBehavior stopBehaviour) {
    if (disabled_) return;
    // The disabled flag stays down and the behaviour's OnDisabled is not called; the controller's
    // pass finds this flag and lets the case go.
    forceStopped_ = true;
    if (Engine::ParticleSystem* system = particleSystem_.Get()) {
        Detach(*system);
        system->Stop(true, stopBehaviour);
    }
    RaiseDisabled();
}

void ParticleCase::Detach(Engine::ParticleSystem& system) const {
    // The controller sets resetParent_ for pooled systems only, so a system the caller supplied
    // stays where it is.
    if (resetParent_) system.transform()->SetParent(nullptr);
}

// Over a copy: a callback may replace the case's callbacks or play another effect.
void ParticleCase::RaiseDisabled() {
    const std::vector<DisabledCallback> callbacks = onDisabled_;
    for (const DisabledCallback& callback : callbacks) {
        // The setters accept an empty callback, and calling one would throw.
        if (callback) callback();
    }
}

}  // namespace Virelo
