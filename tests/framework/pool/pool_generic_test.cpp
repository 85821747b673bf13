/*
 * Covers the pool that hands out a component of its copies instead of the copies themselves. It
 * shares naming, reuse, clearing and error rules with the plain pool, but also needs the component
 * to be on the template, and it tracks the component when deciding whether an entry is alive.
 */
#include "framework/pool/pool_generic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/pool/pool_manager.h"
#include "pool_test.h"

namespace FrameworkTest {
namespace {

using Virelo::PoolGeneric;

using PoolGenericBehaviour = PoolTest;

TEST_F(PoolGenericBehaviour, HandsOutTheComponentAndReusesItOnceItsObjectIsDeactivated) {
    PoolGeneric<Marker> pool("Bullet", "Markers");
    Marker* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Markers e0");
    GameObject* second = pool.GetObject();
    EXPECT_EQ(second->name(), "Markers e1");
    EXPECT_NE(second->GetComponent<Marker>(), first);

    // Deactivating the object is all it takes to give it back; the next get finds it as the first
    // free entry.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(pool.Get(), first);
    // One enable from the first hand-out and one from the reuse.
    EXPECT_EQ(first->enables, 2);

    // CreateObject adds a copy without looking for a free one, and false leaves it inactive, so it
    // becomes entry 2.
    Marker* made = pool.CreateObject(false);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_THAT(Names(pool.PooledObjects()), ElementsAre("Markers e0", "Markers e1", "Markers e2"));
}

TEST_F(PoolGenericBehaviour, ATemplateWithoutTheComponentFailsInitialisation) {
    PoolGeneric<Marker> pool("Coin", "Markers");
    EXPECT_FALSE(pool.IsInitialised());
    EXPECT_FALSE(PoolManager::HasPool("Markers"));
    EXPECT_EQ(pool.Get(), nullptr);
    const std::string missing =
        "[Pool] Pool initialization failed. There's no attached component (Marker) to prefab at pool: "
        "Markers.";
    // The constructor logs the first line; Get tries to initialise again, logs the second, then
    // reports that it has no object to give.
    EXPECT_THAT(Errors(), ElementsAre(missing, missing,
                                      "[Pool] Pool 'Markers' is not initialized, so it gives no object."));
}

TEST_F(PoolGenericBehaviour, AComponentRemovedFromItsLiveObjectCountsAsDestroyed) {
    PoolGeneric<Marker> pool("Bullet", "Markers");
    pool.FillTo(1);
    GameObject* object = pool.PooledObjects()[0]->gameObject();
    // Only the component is destroyed; its object stays in the scene, as the last check confirms.
    GameObject::Destroy(object->GetComponent<Marker>());
    Step();
    log().Clear();

    Marker* given = pool.Get();
    // The dead entry keeps its place in the list, so the new copy is numbered 1, not 0.
    EXPECT_EQ(given->gameObject()->name(), "Markers e1");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Engine::Object::IsAlive(object));
}

TEST_F(PoolGenericBehaviour, ReturnAllAndClearActOnTheComponentsObjects) {
    PoolGeneric<Marker> pool("Bullet", "Markers");
    pool.Get();
    pool.Get();
    pool.ReturnAll(false);
    EXPECT_THAT(Active(pool.PooledObjects()), ElementsAre(false, false));

    // Taken before Clear, which empties the list this entry is read from.
    const Engine::Ref<GameObject> object = pool.PooledObjects()[0]->gameObject();
    pool.Clear();
    Step();
    EXPECT_TRUE(object.IsNull());
    EXPECT_TRUE(pool.PooledObjects().empty());
}

}  // namespace
}  // namespace FrameworkTest
