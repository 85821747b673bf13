/*
 * Gathers pushes on a body between fixed steps into two sums, one acting over the step and one at
 * once. Integrate turns them into velocity, then position, and empties both, so each push counts
 * once. Enabling and disabling add the body to the current physics world and take it out.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/physics_world.h"

namespace Engine {

void Rigidbody::SetMass(float value) {
    // NaN fails every comparison, so the range test alone would let it in; AddForce divides by
    // mass_, so zero must stay out too.
    if (!std::isfinite(value) || value <= 0.0f) {
        Debug::LogWarningf("{} Mass {} refused: it must be positive", Tag(), value);
        return;
    }
    mass_ = value;
}

void Rigidbody::SetDrag(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Debug::LogWarningf("{} Drag {} refused: it must be 0 or more", Tag(), value);
        return;
    }
    drag_ = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    // Pushes queued before the switch are dropped in either direction, while velocity_ is kept.
    pendingAcceleration_ = glm::vec3(0.0f);
    pendingVelocityChange_ = glm::vec3(0.0f);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
        Debug::LogWarningf("{} AddForce refused a non-finite force", Tag());
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::Integrate(float dt, const glm::vec3& gravity) {
    if (isKinematic_) return;
    glm::vec3 acceleration = pendingAcceleration_;
    if (useGravity_) acceleration += gravity;
    // With mass 2 and dt 0.02, a Force of 10 adds 0.1 to the velocity; an Impulse of 10 adds 5
    // whatever dt is.
    velocity_ += pendingVelocityChange_ + acceleration * dt;
    // Without the clamp, drag 60 at dt 0.02 would give a factor of -0.2 and reverse the motion.
    velocity_ *= std::max(0.0f, 1.0f - drag_ * dt);
    pendingAcceleration_ = glm::vec3(0.0f);
    pendingVelocityChange_ = glm::vec3(0.0f);
    if (velocity_ == glm::vec3(0.0f)) return;
    Transform* t = transform();
    t->SetPosition(t->position() + velocity_ * dt);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().AddBody(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().RemoveBody(this);
}

}  // namespace Engine
