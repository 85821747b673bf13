#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, bool includeTriggers) {
    return World::Current().physics().Raycast(origin, direction, maxDistance, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, bool includeTriggers) {
    return World::Current().physics().RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World::Current().physics().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World::Current().physics().GetIgnoreLayerCollision(a, b);
}

glm::vec3 Physics::gravity() {
    return World::Current().physics().gravity();
}

void Physics::SetGravity(const glm::vec3& value) {
    World::Current().physics().SetGravity(value);
}

}  // namespace Engine
