// Shortcuts around pools. The object setters return the object so that they chain after a get, and pass a
// null object through untouched (a capped, full pool gives none).
#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Virelo {

class IPool;

class PoolExtensions {
public:
    // The pool registered under the template's name, else a new Pool of that template (kept by PoolManager).
    static IPool* GetOrCreatePool(std::string_view prefab);
    // PoolManager::DestroyPool, unless the pool is null.
    static void DestroyPool(IPool* pool);

    static Engine::GameObject* SetPosition(Engine::GameObject* object, const glm::vec3& position);
    static Engine::GameObject* SetPositionAndRotation(Engine::GameObject* object, const glm::vec3& position,
                                                      const glm::quat& rotation);
    static Engine::GameObject* SetRotation(Engine::GameObject* object, const glm::quat& rotation);
    static Engine::GameObject* SetParent(Engine::GameObject* object, Engine::Transform* parent);
};

}  // namespace Virelo
