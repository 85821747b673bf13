/*
 * Tests the registry that maps names to pools, along with the default container it stores for
 * pools without their own. A pool enters when its constructor initialises it and leaves through
 * DestroyPool, its own destructor or the earliest startup stage. The registry does not own pools:
 * the tests hold them as locals or through a unique_ptr. Several cases check that removal concerns
 * the pool itself and not whatever name it carries at that moment.
 */
#include "framework/pool/pool_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/startup_stages.h"
#include "framework/pool/pool.h"
#include "pool_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Pool;

using PoolRegistry = PoolTest;

TEST_F(PoolRegistry, PoolsAreFoundByNameAndAnUnknownNameIsAnError) {
    Pool pool("Bullet", "Bullets");
    EXPECT_TRUE(PoolManager::HasPool("Bullets"));
    EXPECT_TRUE(PoolManager::ContainsPool("Bullets"));
    EXPECT_EQ(PoolManager::GetPool("Bullets"), &pool);
    EXPECT_TRUE(Errors().empty());

    EXPECT_FALSE(PoolManager::HasPool("Coins"));
    EXPECT_EQ(PoolManager::GetPool("Coins"), nullptr);
    // One line for two misses: HasPool answers quietly, while GetPool logs.
    EXPECT_THAT(Errors(), ElementsAre("[Pool] Not found pool with name: 'Coins'"));
}

TEST_F(PoolRegistry, AddingANullOrATakenNameIsRefused) {
    Pool first("Bullet", "Bullets");
    Pool second;  // authored, not initialised: added by hand under a taken name
    second.name = "Bullets";
    PoolManager::AddPool(nullptr);
    PoolManager::AddPool(&second);
    EXPECT_THAT(
        Errors(),
        ElementsAre("[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance "
                    "is provided.",
                    "[Pool] Adding a new pool failed. Name \"Bullets\" already exists."));
    // The refused add leaves the existing entry in place instead of replacing it.
    EXPECT_EQ(PoolManager::GetPool("Bullets"), &first);
}

TEST_F(PoolRegistry, DestroyPoolClearsThePoolAndFreesItsName) {
    auto pool = std::make_unique<Pool>("Bullet", "Bullets");
    const Engine::Ref<GameObject> copy = pool->GetObject();
    // Destroys the copies and drops the entry, but the Pool object itself still belongs to the
    // unique_ptr.
    PoolManager::DestroyPool(pool.get());
    Step();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_FALSE(PoolManager::HasPool("Bullets"));

    Pool again("Coin", "Bullets");
    EXPECT_TRUE(again.IsInitialised());
    EXPECT_EQ(PoolManager::GetPool("Bullets"), &again);

    PoolManager::DestroyPool(nullptr);
    EXPECT_THAT(Errors(),
                ElementsAre("[Pool]: Attempted to destroy a null pool reference. Please ensure a valid "
                            "IPool instance is provided."));
}

TEST_F(PoolRegistry, DestroyingAPoolThatNeverRegisteredLeavesTheOwnerOfItsNameAlone) {
    Pool owner("Bullet", "Bullets");
    const Engine::Ref<GameObject> ownersCopy = owner.GetObject();
    {
        // The name is taken, so this constructor fails to register. Removing by name, either in
        // DestroyPool or when the scope ends, would throw out the owner's entry.
        Pool duplicate("Coin", "Bullets");
        PoolManager::DestroyPool(&duplicate);
    }
    Step();
    EXPECT_EQ(PoolManager::GetPool("Bullets"), &owner);
    EXPECT_FALSE(ownersCopy.IsNull());
}

TEST_F(PoolRegistry, APoolThatGoesAwayLeavesTheRegistryAndItsObjectsInTheScene) {
    Engine::Ref<GameObject> copy;
    {
        Pool pool("Bullet", "Bullets");
        copy = pool.GetObject();
    }
    EXPECT_FALSE(PoolManager::HasPool("Bullets"));
    EXPECT_EQ(PoolManager::GetPool("Bullets"), nullptr);
    // Lets any queued destruction finish, so a copy still alive afterwards shows that the pool's
    // destructor queued none.
    Step();
    EXPECT_FALSE(copy.IsNull());
}

TEST_F(PoolRegistry, ARenamedPoolIsStillRemovedByItsOwnEntry) {
    Pool renamed("Bullet", "Bullets");
    // The registry entry stays under "Bullets", which leaves "Coins" free for the next pool.
    // Destroying the renamed pool by its current name would remove that other pool.
    renamed.name = "Coins";
    Pool coins("Coin", "Coins");
    PoolManager::DestroyPool(&renamed);
    EXPECT_FALSE(PoolManager::HasPool("Bullets"));
    EXPECT_EQ(PoolManager::GetPool("Coins"), &coins);
}

TEST_F(PoolRegistry, FormatObjectNameAndTheDefaultContainer) {
    EXPECT_EQ(PoolManager::FormatObjectName("Road Coins", 12), "Road Coins e12");
    EXPECT_EQ(PoolManager::DefaultContainer(), nullptr);
    GameObject* holder = GameObject::Create("Holder");
    PoolManager::SetDefaultContainer(holder->transform());
    EXPECT_EQ(PoolManager::DefaultContainer(), holder->transform());
    // The registry must notice that the holder is gone and answer null.
    GameObject::Destroy(holder);
    Step();
    EXPECT_EQ(PoolManager::DefaultContainer(), nullptr);  // never a dangling transform
}

TEST_F(PoolRegistry, TheEarliestStartupStageEmptiesTheRegistry) {
    Pool pool("Bullet", "Bullets");
    PoolManager::SetDefaultContainer(GameObject::Create("Holder")->transform());
    // The pool object is still alive here; only its registry entry and the default container are
    // dropped.
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    EXPECT_FALSE(PoolManager::HasPool("Bullets"));
    EXPECT_EQ(PoolManager::DefaultContainer(), nullptr);
}

}  // namespace
}  // namespace FrameworkTest
