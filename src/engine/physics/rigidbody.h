// An optional body that moves its object in the fixed step. There is no collision response here (the
// physics is for triggers only): a non-kinematic body integrates gravity (when enabled), the forces added
// since the last step and its drag into its velocity, then its velocity into the object's world position,
// before the trigger pass. Kinematic bodies are moved by game code and ignore forces.
//
// Force modes: Force (mass-scaled, over the step), Acceleration (over the step), Impulse (mass-scaled, at
// once), VelocityChange (at once). Drag damps the velocity by max(0, 1 - drag * dt) each step.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody, "Engine.Rigidbody")
public:
    float mass() const { return mass_; }
    // Must be positive and finite; anything else is refused with a warning.
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    const glm::vec3& velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& value) { velocity_ = value; }

    // Takes effect at the next fixed step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Called by the physics world once per fixed step.
    void Integrate(float dt, const glm::vec3& gravity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    glm::vec3 velocity_{0.0f};
    glm::vec3 pendingAcceleration_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool isKinematic_ = false;
    bool useGravity_ = false;
    int bodyIndex_ = -1;  // place in the physics world's body list, -1 when not in it
};

}  // namespace Engine
