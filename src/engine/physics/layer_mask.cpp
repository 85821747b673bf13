/*
 * Resolves layer names through the current world's physics on each call and keeps nothing of its
 * own, so a name's number can change with the world or its settings.
 */
#include "engine/physics/layer_mask.h"

#include "engine/log/debug.h"
#include "engine/physics/physics_world.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsWorld::Current().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return PhysicsWorld::Current().LayerToName(layer);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarningf("[LayerMask] No layer is named \"{}\"", name);
            continue;
        }
        // Layers 2 and 4 give 4 | 16 = 20; a repeated name sets the same bit again.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace Engine
