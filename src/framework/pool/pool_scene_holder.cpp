/*
 * Initialises the authored pools on Awake and has PoolManager destroy them in OnDestroy; null
 * slots are skipped both times.
 */
#include "framework/pool/pool_scene_holder.h"

#include "framework/pool/pool_manager.h"

namespace Virelo {

void PoolSceneHolder::Awake() {
    for (const auto& pool : pools) {
        if (pool != nullptr) pool->Init();
    }
}

void PoolSceneHolder::OnDestroy() {
    for (const auto& pool : pools) {
        if (pool != nullptr) PoolManager::DestroyPool(pool.get());
    }
}

}  // namespace Virelo
