/*
 * Exercises the helpers that find, make and destroy pools by template name or place an object just
 * taken, and the scene component that holds authored pools. Each pool shows up in the PoolManager
 * registry, so the tests check both the returned pointer and the registry entry. The placement
 * helpers return the object they were given, which lets calls nest around a get. Destruction is
 * completed by Step, so checks that an object is gone come after it.
 */
#include "framework/pool/pool_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/creation_batch.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "framework/pool/pool_scene_holder.h"
#include "pool_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Pool;
using Virelo::PoolExtensions;

using PoolHelpers = PoolTest;

TEST_F(PoolHelpers, GetOrCreatePoolFindsTheTemplatesPoolOrMakesOne) {
    Virelo::IPool* made = PoolExtensions::GetOrCreatePool("Bullet");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Bullet");
    EXPECT_EQ(PoolManager::GetPool("Bullet"), made);
    EXPECT_EQ(PoolExtensions::GetOrCreatePool("Bullet"), made);
    EXPECT_EQ(made->GetObject()->name(), "Bullet e0");

    // The one-argument constructor names the pool after its template, so the helper finds this
    // pool under "Coin" and returns its address instead of making a second one.
    Pool coins("Coin");
    EXPECT_EQ(PoolExtensions::GetOrCreatePool("Coin"), &coins);
    EXPECT_TRUE(Errors().empty());

    PoolExtensions::DestroyPool(made);
    PoolExtensions::DestroyPool(nullptr);  // silently nothing
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolHelpers, TheTransformSettersChainAfterAGetAndPassNoneThrough) {
    GameObject* parent = GameObject::Create("Parent");
    Pool pool("Bullet", "Bullets");
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    GameObject* object = PoolExtensions::SetParent(
        PoolExtensions::SetPositionAndRotation(pool.GetObject(), {1, 2, 3}, turned), parent->transform());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform()->parent(), parent->transform());
    EXPECT_NEAR(glm::distance(object->transform()->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // The dot product of two unit quaternions is 1 when they are the same rotation; 1e-5 absorbs
    // float rounding.
    EXPECT_NEAR(glm::dot(object->transform()->rotation(), turned), 1.0f, 1e-5f);

    PoolExtensions::SetPosition(object, {4, 5, 6});
    PoolExtensions::SetRotation(object, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(glm::distance(object->transform()->position(), glm::vec3(4, 5, 6)), 0.0f, 1e-5f);

    // The object taken above is still active, so with a cap of 1 the next get gives null, and the
    // placement helper has to hand that null back untouched.
    pool.capSize = true;
    pool.maxSize = 1;
    EXPECT_EQ(PoolExtensions::SetPositionAndRotation(pool.GetObject(), {1, 2, 3}, turned), nullptr);
    EXPECT_EQ(PoolExtensions::SetParent(nullptr, parent->transform()), nullptr);
}

TEST_F(PoolHelpers, ASceneHolderRegistersItsPoolsWhenCreatedAndDestroysThemWithItsObject) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* level = nullptr;
    {
        // As a scene build does: the authored fields are set before the holder wakes.
        Engine::CreationBatch batch;
        level = GameObject::Create("Level");
        auto* holder = level->AddComponent<Virelo::PoolSceneHolder>();
        auto bullets = std::make_unique<Pool>();
        bullets->prefab = "Bullet";
        bullets->name = "Bullets";
        bullets->SetObjectsContainer(level->transform());
        auto coins = std::make_unique<Pool>();
        coins->prefab = "Coin";
        coins->name = "Coins";
        coins->capSize = true;
        coins->maxSize = 1;
        holder->pools.push_back(std::move(bullets));
        holder->pools.push_back(std::move(coins));
        // The batch is still open, so the holder has not woken and has registered nothing; closing
        // the scope is what triggers it.
        EXPECT_FALSE(PoolManager::HasPool("Bullets"));
    }
    ASSERT_TRUE(PoolManager::HasPool("Bullets"));
    ASSERT_TRUE(PoolManager::HasPool("Coins"));
    // A Ref is kept, not a raw pointer, because the test asks after the destruction whether the
    // object still exists.
    const Engine::Ref<GameObject> bullet = PoolManager::GetPool("Bullets")->GetObject();
    EXPECT_EQ(bullet->transform()->parent(), level->transform());
    const Engine::Ref<GameObject> coin = PoolManager::GetPool("Coins")->GetObject();
    // Once moved, the coin no longer goes down with the level's hierarchy, so its end below can
    // only come from the holder destroying its pool.
    coin->transform()->SetParent(elsewhere->transform());  // outside the holder's object
    // The moved coin is still active and still counts, so the cap of 1 is reached.
    EXPECT_EQ(PoolManager::GetPool("Coins")->GetObject(), nullptr);

    GameObject::Destroy(level);
    Step();
    EXPECT_FALSE(PoolManager::HasPool("Bullets"));
    EXPECT_FALSE(PoolManager::HasPool("Coins"));
    EXPECT_TRUE(bullet.IsNull());
    EXPECT_TRUE(coin.IsNull());
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace FrameworkTest
