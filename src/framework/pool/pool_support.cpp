/*
 * Holds the stateless steps the pool kinds share. CheckName and CheckPrefab gate initialisation
 * and log the reason when they return false. CreateCopy makes, names and switches on or off a
 * single copy. Container references are resolved through LiveContainer at the time of use, so a
 * container destroyed in the meantime reads as null, and ReturnParent builds its fallback on that.
 */
#include "framework/pool/pool_support.h"

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "framework/pool/pool_manager.h"

namespace Virelo {

bool PoolSupport::CheckName(std::string_view name) {
    if (name.empty()) {
        Engine::Debug::LogError(
            "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the "
            "'name' "
            "field is not empty before proceeding.");
        return false;
    }
    // This only looks the name up and reserves nothing, so a second check before registration
    // would also pass.
    if (PoolManager::ContainsPool(name)) {
        Engine::Debug::LogErrorf(
            "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the "
            "PoolManager. "
            "Please use a unique name for each pool to avoid conflicts.",
            name);
        return false;
    }
    return true;
}

bool PoolSupport::CheckPrefab(std::string_view prefab, std::string_view poolName) {
    // An empty name fails here without asking the library, and gets the same error as an unknown
    // one.
    if (!prefab.empty() && Engine::TemplateLibrary::Has(prefab)) return true;
    Engine::Debug::LogErrorf("[Pool] Pool initialization failed. There's no attached prefab at pool: {0}.",
                             poolName);
    return false;
}

void PoolSupport::LogMissingComponent(std::string_view componentName, std::string_view poolName) {
    Engine::Debug::LogErrorf(
        "[Pool] Pool initialization failed. There's no attached component ({0}) to prefab at pool: {1}.",
        componentName, poolName);
}

void PoolSupport::LogNotInitialised(std::string_view poolName) {
    Engine::Debug::LogErrorf("[Pool] Pool '{0}' is not initialized, so it gives no object.", poolName);
}

void PoolSupport::LogDestroyedEntry(std::string_view poolName) {
    Engine::Debug::LogErrorf(
        "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
        "properly returned to the pool, or its parent object was destroyed. Please review your object "
        "management logic to prevent unintended object destruction.",
        poolName);
}

Engine::Ref<Engine::Transform> PoolSupport::ContainerRef(Engine::Transform* container) {
    if (container == nullptr) return nullptr;
    return {container->gameObject(), container};
}

Engine::Transform* PoolSupport::LiveContainer(const Engine::Ref<Engine::Transform>& container) {
    Engine::Transform* transform = container.Get();
    // A transform can still resolve while its object's destroy is pending; anything parented to it
    // then would be destroyed along with it.
    if (transform == nullptr || IsGone(transform->gameObject())) return nullptr;
    return transform;
}

Engine::GameObject* PoolSupport::CreateCopy(std::string_view prefab, Engine::Transform* container,
                                            std::string_view poolName, int index, bool active) {
    Engine::GameObject* copy = Engine::TemplateLibrary::Instantiate(prefab, container);
    if (copy == nullptr) return nullptr;
    // Pool Coin with index 3 gives the name Coin e3.
    copy->SetName(PoolManager::FormatObjectName(poolName, index));
    copy->SetActive(active);
    return copy;
}

Engine::Transform* PoolSupport::ReturnParent(const Engine::Ref<Engine::Transform>& container) {
    if (Engine::Transform* own = LiveContainer(container)) return own;
    // The default container gets the same liveness test, so one that is missing or being destroyed
    // yields null, meaning the scene root.
    return LiveContainer(ContainerRef(PoolManager::DefaultContainer()));
}

}  // namespace Virelo
