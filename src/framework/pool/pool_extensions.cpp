/*
 * Finds or makes a template's pool through PoolManager's registry, and places the objects a pool
 * hands out. The setters each take and return the same pointer, so one null check per call carries
 * a failed get through a whole chain.
 */
#include "framework/pool/pool_extensions.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"

namespace Virelo {

IPool* PoolExtensions::GetOrCreatePool(std::string_view prefab) {
    // HasPool first: GetPool logs an error for a name that is not there yet, the usual case here.
    if (PoolManager::HasPool(prefab)) return PoolManager::GetPool(prefab);
    // The one-argument constructor uses the template's name as the pool's name and registers at
    // once, so a later call finds this pool above.
    return PoolManager::Keep(std::make_unique<Pool>(std::string(prefab)));
}

void PoolExtensions::DestroyPool(IPool* pool) {
    // PoolManager logs an error for null; returning first keeps this call silent.
    if (pool == nullptr) return;
    PoolManager::DestroyPool(pool);
}

Engine::GameObject* PoolExtensions::SetPosition(Engine::GameObject* object, const glm::vec3& position) {
    if (object != nullptr) object->transform()->SetPosition(position);
    return object;
}

Engine::GameObject* PoolExtensions::SetPositionAndRotation(Engine::GameObject* object,
                                                           const glm::vec3& position,
                                                           const glm::quat& rotation) {
    // Needs no null check of its own, since both setters pass null on.
    return SetRotation(SetPosition(object, position), rotation);
}

Engine::GameObject* PoolExtensions::SetRotation(Engine::GameObject* object, const glm::quat& rotation) {
    if (object != nullptr) object->transform()->SetRotation(rotation);
    return object;
}

Engine::GameObject* PoolExtensions::SetParent(Engine::GameObject* object, Engine::Transform* parent) {
    if (object != nullptr) object->transform()->SetParent(parent);
    return object;
}

}  // namespace Virelo
