/*
 * Gives game code a static front: each call finds the current world's PhysicsWorld and hands its
 * arguments on, so nothing is stored here and a changed setting belongs to that world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, bool includeTriggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, bool includeTriggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

// The order of a and b does not matter; a number outside 0..31 is logged as an error and changes
// nothing.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

// Also false when either number is outside 0..31.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

glm::vec3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(const glm::vec3& value) {
    PhysicsWorld::Current().SetGravity(value);
}

}  // namespace Engine
