// The registry of pools, keyed by the key hash of their names, so code finds a pool by name. Pools are
// owned by whoever made them (a scene holder, level code); the registry only points at them, and a pool
// leaves it when destroyed, so a lookup never meets a pool that is gone. Pools made on a caller's behalf
// (PoolExtensions::GetOrCreatePool) are kept here until the statics are reset. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Virelo {

class IPool;

class PoolManager {
public:
    static void AddPool(IPool* pool);
    static bool ContainsPool(std::string_view name);
    static bool HasPool(std::string_view name);
    // Null, with an error, for a name that is not registered.
    static IPool* GetPool(std::string_view name);
    // Clears the pool, then frees its name so that it can be registered again.
    static void DestroyPool(IPool* pool);

    // "{name} e{index}", the name of a pool's copy number index.
    static std::string FormatObjectName(std::string_view name, int index);

    // Where ReturnAll parents the objects of a pool without a container; null (the scene root) unless set.
    static Engine::Transform* DefaultContainer();
    static void SetDefaultContainer(Engine::Transform* container);

    // Takes ownership of a pool that nobody else holds, and returns it.
    static IPool* Keep(std::unique_ptr<IPool> pool);
    // Called by a pool being destroyed: drops it from the registry if it is there, without clearing it.
    static void Forget(const IPool* pool);

    static void ResetStatics();
};

}  // namespace Virelo
