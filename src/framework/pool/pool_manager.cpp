#include "framework/pool/pool_manager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/content/key_hash.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/pool/i_pool.h"

namespace Virelo {
namespace {

struct RegistryState {
    std::vector<IPool*> pools;  // registration order
    std::unordered_map<int32_t, IPool*> byHash;
    std::vector<std::unique_ptr<IPool>> kept;
    Engine::Ref<Engine::Transform> defaultContainer;
};

// Never destroyed: pools held in other statics (the currencies' drop pools) leave the registry from their
// destructors at exit, which may run after this file's statics would have gone.
RegistryState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static auto* state = new RegistryState();
    return *state;
}

// By identity, not by the name's hash alone: a pool whose name is taken by another (its own registration
// failed) or whose name changed since must never take someone else's entry with it.
void Unregister(const IPool* pool) {
    RegistryState& state = State();
    const auto byName = state.byHash.find(Engine::KeyHash(pool->Name()));
    if (byName != state.byHash.end() && byName->second == pool) {
        state.byHash.erase(byName);
    } else {
        std::erase_if(state.byHash, [pool](const auto& entry) { return entry.second == pool; });
    }
    std::erase(state.pools, pool);
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "PoolManager.ResetStatics",
                                                   [] { PoolManager::ResetStatics(); });

}  // namespace

void PoolManager::AddPool(IPool* pool) {
    if (pool == nullptr) {
        Engine::Debug::LogError(
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is "
            "provided.");
        return;
    }
    RegistryState& state = State();
    const int32_t hash = Engine::KeyHash(pool->Name());
    if (state.byHash.contains(hash)) {
        Engine::Debug::LogErrorf("[Pool] Adding a new pool failed. Name \"{}\" already exists.",
                                 pool->Name());
        return;
    }
    state.byHash.emplace(hash, pool);
    state.pools.push_back(pool);
}

bool PoolManager::ContainsPool(std::string_view name) {
    return State().byHash.contains(Engine::KeyHash(name));
}

bool PoolManager::HasPool(std::string_view name) {
    return ContainsPool(name);
}

IPool* PoolManager::GetPool(std::string_view name) {
    const auto found = State().byHash.find(Engine::KeyHash(name));
    if (found == State().byHash.end()) {
        Engine::Debug::LogErrorf("[Pool] Not found pool with name: '{}'", name);
        return nullptr;
    }
    return found->second;
}

void PoolManager::DestroyPool(IPool* pool) {
    if (pool == nullptr) {
        Engine::Debug::LogError(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is "
            "provided.");
        return;
    }
    pool->Clear();
    Unregister(pool);
}

std::string PoolManager::FormatObjectName(std::string_view name, int index) {
    return fmt::format("{0} e{1}", name, index);
}

Engine::Transform* PoolManager::DefaultContainer() {
    return State().defaultContainer.Get();
}

void PoolManager::SetDefaultContainer(Engine::Transform* container) {
    State().defaultContainer =
        container != nullptr ? Engine::Ref<Engine::Transform>(container->gameObject(), container) : nullptr;
}

IPool* PoolManager::Keep(std::unique_ptr<IPool> pool) {
    IPool* kept = pool.get();
    if (kept != nullptr) State().kept.push_back(std::move(pool));
    return kept;
}

void PoolManager::Forget(const IPool* pool) {
    Unregister(pool);
}

void PoolManager::ResetStatics() {
    // The kept pools forget themselves as they go, so the registry is emptied before they are destroyed.
    std::vector<std::unique_ptr<IPool>> kept = std::move(State().kept);
    State() = RegistryState{};
    kept.clear();
}

}  // namespace Virelo
