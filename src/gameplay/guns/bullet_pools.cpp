/*
 * Shares bullet pools between guns by counting users. Acquire finds or makes the pool registered
 * under the template's name and adds a user; Release takes one away and destroys the pool at zero.
 * Each successful Acquire therefore needs exactly one Release. The counts sit in one static map
 * keyed by pool address, which is emptied at startup.
 */
#include "gameplay/guns/bullet_pools.h"

#include <memory>
#include <unordered_map>
#include "engine/core/startup_stages.h"

#include "framework/pool/pool_extensions.h"
#include "framework/pool/pool_manager.h"
#include "gameplay/guns/bullet_behavior.h"

namespace Virelo {

namespace {
struct PoolUsers {
    int count = 0;
    std::string name;  // read instead of the pool, which may be gone
};
// A function static is built on first use, so the startup hook can reach it whatever the order of
// static initialisation.
std::unordered_map<const IPool*, PoolUsers>& UserCounts() {
    static std::unordered_map<const IPool*, PoolUsers> counts;
    return counts;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "BulletPools.ResetStatics",
                                                   [] { BulletPools::ResetStatics(); });
}  // namespace

std::string BulletPools::PoolName(std::string_view bulletPrefab) {
    return "PlayerBullet_" + std::string(bulletPrefab);
}

PoolGeneric<BulletBehavior>* BulletPools::Acquire(std::string_view bulletPrefab) {
    const std::string name = PoolName(bulletPrefab);
    PoolGeneric<BulletBehavior>* pool = nullptr;
    if (PoolManager::HasPool(name)) {
        // The cast gives null when the name belongs to a pool of another kind; the check below
        // then returns null without counting a user.
        pool = dynamic_cast<PoolGeneric<BulletBehavior>*>(PoolManager::GetPool(name));
    } else {
        auto made = std::make_unique<PoolGeneric<BulletBehavior>>(std::string(bulletPrefab), name);
        pool = static_cast<PoolGeneric<BulletBehavior>*>(PoolManager::Keep(std::move(made)));
    }
    if (pool == nullptr || !pool->IsInitialised()) return nullptr;
    PoolUsers& users = UserCounts()[pool];
    users.name = name;
    ++users.count;
    return pool;
}

void BulletPools::Release(PoolGeneric<BulletBehavior>* pool) {
    auto found = UserCounts().find(pool);
    if (found == UserCounts().end()) return;
    // With three guns on one pool, the first two releases stop here and the third goes on to
    // destroy it.
    if (--found->second.count > 0) return;
    // Copied because the erase below destroys the entry that holds it.
    const std::string name = found->second.name;
    UserCounts().erase(found);
    // Only the pool still registered under its name is ours to destroy.
    if (!PoolManager::HasPool(name) || PoolManager::GetPool(name) != pool) return;
    PoolExtensions::DestroyPool(pool);
}

int BulletPools::Users(std::string_view bulletPrefab) {
    const std::string name = PoolName(bulletPrefab);
    if (!PoolManager::HasPool(name)) return 0;
    auto found = UserCounts().find(PoolManager::GetPool(name));
    return found == UserCounts().end() ? 0 : found->second.count;
}

// Drops the counts without destroying pools; a Release for an earlier Acquire then finds no entry
// and does nothing.
void BulletPools::ResetStatics() {
    UserCounts().clear();
}

}  // namespace Virelo
