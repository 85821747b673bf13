/*
 * Covers the plain pool of one template through its whole life: construction, growth, reuse, caps,
 * return, clearing and failure. An entry is free when its object is inactive, so the tests give
 * copies back with SetActive(false) and read the list to see what a call did. A successful
 * constructor also registers the pool by name, which is why loops destroy their pool before the
 * next round reuses that name. Errors are compared as exact lists, so a missing or an extra log
 * line fails a test. Step completes pending destruction, and some tests act before it on purpose.
 */
#include "framework/pool/pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/pool_manager.h"
#include "pool_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Pool;

using PoolBehaviour = PoolTest;

TEST_F(PoolBehaviour, AnUncappedPoolGrowsPastMaxSizeAndReusesTheFirstFreeCopy) {
    Pool pool("Bullet", "Bullets");
    GameObject* first = pool.GetObject();
    GameObject* second = pool.GetObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name(), "Bullets e0");
    EXPECT_EQ(second->name(), "Bullets e1");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);  // no container: the scene root

    first->SetActive(false);
    // Both copies could be checked, but only the first is inactive, so it comes back and no third
    // is made.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->activeSelf());

    // Both earlier copies are active again, so each of these 11 calls must create one: 2 + 11 =
    // 13.
    for (int i = 0; i < 11; ++i)
        pool.GetObject();
    EXPECT_EQ(pool.PooledObjects().size(), 13u);  // maxSize 10 limits nothing without the cap
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolBehaviour, ACappedFullPoolGivesNoneUntilOneIsDeactivated) {
    Pool pool("Bullet", "Bullets");
    pool.capSize = true;
    pool.maxSize = 2;
    pool.GetObject();
    GameObject* second = pool.GetObject();

    // Both copies are active and the list is at its cap of 2, so there is nothing to reuse and no
    // room to create.
    EXPECT_EQ(pool.GetObject(), nullptr);
    second->SetActive(false);
    EXPECT_EQ(pool.GetObject(), second);
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

TEST_F(PoolBehaviour, FillToCreatesInactiveCopiesUpToTheCountOnly) {
    Pool pool("Bullet", "Bullets");
    pool.GetObject();
    pool.GetObject();

    // The target is a total and counts active copies too: two exist, so three are added, all
    // inactive.
    pool.FillTo(5);
    EXPECT_THAT(Names(pool.PooledObjects()),
                ElementsAre("Bullets e0", "Bullets e1", "Bullets e2", "Bullets e3", "Bullets e4"));
    EXPECT_THAT(Active(pool.PooledObjects()), ElementsAre(true, true, false, false, false));
    // A target below the current size changes nothing; the pool never shrinks to fit it.
    pool.FillTo(1);
    EXPECT_EQ(pool.PooledObjects().size(), 5u);
}

TEST_F(PoolBehaviour, ConstructorsNameThePoolAndPlaceItsCopies) {
    GameObject* holder = GameObject::Create("Holder");
    Engine::Transform* box = holder->transform();
    // Holds a factory and not a finished pool, because rows share names: two pools called "Bullet"
    // alive at once would collide in the registry.
    struct Case {
        std::function<std::unique_ptr<Pool>()> make;
        std::string name;
        Engine::Transform* container;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Pool>("Bullet"); }, "Bullet", nullptr},
        {[box] { return std::make_unique<Pool>("Bullet", box); }, "Bullet", box},
        {[] { return std::make_unique<Pool>("Bullet", std::string("Shots")); }, "Shots", nullptr},
        {[box] { return std::make_unique<Pool>("Bullet", "Shots", box); }, "Shots", box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Pool> pool = c.make();
        EXPECT_EQ(pool->Name(), c.name);
        EXPECT_EQ(pool->MaxSize(), 10);
        EXPECT_FALSE(pool->CapSize());
        EXPECT_EQ(pool->ObjectsContainer(), c.container);
        EXPECT_EQ(PoolManager::GetPool(c.name), pool.get());
        GameObject* copy = pool->GetObject();
        EXPECT_EQ(copy->transform()->parent(), c.container);
        EXPECT_EQ(copy->name(), c.name + " e0");
        // Releases the name before the next row builds a pool that may use the same one.
        PoolManager::DestroyPool(pool.get());
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolBehaviour, ReturnAllDeactivatesAndReparentsToTheContainerOrTheDefaultOrTheRoot) {
    GameObject* own = GameObject::Create("Own");
    GameObject* fallback = GameObject::Create("Default");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // A row gives the pool's own container, the registry's default and the parent that ReturnAll
    // should choose from them.
    struct Case {
        const char* label;
        Engine::Transform* container;
        Engine::Transform* defaultContainer;
        Engine::Transform* expected;
    };
    const std::vector<Case> cases = {
        {"own container", own->transform(), fallback->transform(), own->transform()},
        {"default container", nullptr, fallback->transform(), fallback->transform()},
        {"scene root", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set for each row, so the null in the last row also clears the default left by the row
        // before.
        PoolManager::SetDefaultContainer(c.defaultContainer);
        Pool pool("Bullet", "Bullets", c.container);
        // Both copies start under an unrelated parent, so the expected one can only come from
        // ReturnAll. The first stays active, so the second get makes a new copy.
        pool.GetObject()->transform()->SetParent(elsewhere->transform());
        pool.GetObject()->transform()->SetParent(elsewhere->transform());

        pool.ReturnAll(true);
        for (const auto& entry : pool.PooledObjects())
            EXPECT_EQ(entry->transform()->parent(), c.expected);
        EXPECT_THAT(Active(pool.PooledObjects()), ElementsAre(false, false));
        PoolManager::DestroyPool(&pool);
    }
}

TEST_F(PoolBehaviour, ReturnAllWithoutResetKeepsParentsAndAClearedPoolStaysRegistered) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Pool pool("Bullet", "Bullets");
    GameObject* moved = pool.GetObject();
    moved->transform()->SetParent(elsewhere->transform());
    // With false the copies are only deactivated; where they hang in the scene is left alone.
    pool.ReturnAll(false);
    EXPECT_FALSE(moved->activeSelf());
    EXPECT_EQ(moved->transform()->parent(), elsewhere->transform());

    const Engine::Ref<GameObject> gone = moved;
    pool.Clear();
    Step();
    EXPECT_TRUE(gone.IsNull());
    EXPECT_TRUE(pool.PooledObjects().empty());
    // Clear drops the copies but not the registration, unlike PoolManager::DestroyPool, so the
    // pool can be used again at once.
    EXPECT_EQ(PoolManager::GetPool("Bullets"), &pool);
    EXPECT_EQ(pool.GetObject()->name(), "Bullets e0");  // numbering restarts with the emptied list
}

TEST_F(PoolBehaviour, InitialisationFailuresAreLoggedAndLeaveThePoolUnregistered) {
    struct Case {
        const char* prefab;
        const char* name;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"Bullet", "",
         "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' "
         "field "
         "is not empty before proceeding."},
        {"Bullet", "Taken",
         "[Pool]: Pool initialization failed. A pool with the name 'Taken' already exists in the "
         "PoolManager. "
         "Please use a unique name for each pool to avoid conflicts."},
        {"", "NoPrefab", "[Pool] Pool initialization failed. There's no attached prefab at pool: NoPrefab."},
        {"Missile", "Unknown",
         "[Pool] Pool initialization failed. There's no attached prefab at pool: Unknown."},
    };
    // Must be registered before the loop, since the second row fails only because this pool holds
    // its name.
    Pool taken("Coin", "Taken");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects exactly one error, so lines from the row before must not remain.
        log().Clear();
        Pool pool(c.prefab, c.name);
        EXPECT_FALSE(pool.IsInitialised());
        EXPECT_THAT(Errors(), ElementsAre(c.error));
    }
    // The failed attempt to use the name did not displace the pool that had it.
    EXPECT_EQ(PoolManager::GetPool("Taken"), &taken);
    EXPECT_FALSE(PoolManager::HasPool("NoPrefab"));
    EXPECT_FALSE(PoolManager::HasPool("Unknown"));
}

TEST_F(PoolBehaviour, AFailedPoolGivesNothingWithAnErrorAndRetriesOnEveryOperation) {
    Pool pool("Missile", "Missiles");
    // Drops the line logged by the failed constructor, so only the retries below are counted.
    log().Clear();

    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.CreateObject(true), nullptr);
    pool.FillTo(3);
    pool.ReturnAll(true);  // neither ReturnAll nor Clear initialises
    pool.Clear();
    const std::string retry =
        "[Pool] Pool initialization failed. There's no attached prefab at pool: Missiles.";
    const std::string none = "[Pool] Pool 'Missiles' is not initialized, so it gives no object.";
    // GetObject and CreateObject each log the failed retry and then that they give no object.
    // FillTo logs only the retry, which makes 2 + 2 + 1 = 5 lines.
    EXPECT_THAT(Errors(), ElementsAre(retry, none, retry, none, retry));

    Engine::TemplateLibrary::Register("Missile", [](GameObject*) {});
    // The template exists now, so the retry inside this call succeeds and also registers the pool,
    // with no separate step needed.
    GameObject* copy = pool.GetObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Missiles e0");
    EXPECT_EQ(PoolManager::GetPool("Missiles"), &pool);
}

TEST_F(PoolBehaviour, AnObjectDestroyedOutsideIsLoggedOnEveryScanAndStillCountsTowardTheCap) {
    Pool pool("Bullet", "Bullets");
    pool.capSize = true;
    pool.maxSize = 3;
    pool.FillTo(2);
    // Destroys "Bullets e0" behind the pool's back; its entry stays in the list as a dead
    // reference.
    GameObject::Destroy(pool.PooledObjects()[0].Get());
    Step();
    log().Clear();

    // The scan passes the dead entry, logs it and reaches the inactive "Bullets e1".
    GameObject* taken = pool.GetObject();
    EXPECT_EQ(taken->name(), "Bullets e1");
    EXPECT_EQ(pool.GetObject()->name(), "Bullets e2");  // the dead entry keeps its number
    EXPECT_EQ(pool.GetObject(), nullptr);               // and its place under the cap
    const std::string destroyed =
        "[Pool]: A pooled object (Bullets) was destroyed externally. This may indicate that an object was "
        "not "
        "properly returned to the pool, or its parent object was destroyed. Please review your object "
        "management logic to prevent unintended object destruction.";
    // Three gets scanned the list and each met the dead entry, including the last, which gave
    // nothing.
    EXPECT_THAT(Errors(), ElementsAre(destroyed, destroyed, destroyed));
    EXPECT_THAT(Names(pool.PooledObjects()), ElementsAre("<gone>", "Bullets e1", "Bullets e2"));

    pool.ReturnAll(true);  // skips the dead entry instead of touching it
    EXPECT_THAT(Active(pool.PooledObjects()), ElementsAre(false, false, false));
    // ReturnAll walks the list as well and adds a fourth line.
    EXPECT_EQ(Errors().size(), 4u);
}

TEST_F(PoolBehaviour, AnObjectWhoseDestroyIsPendingIsNeverHandedOut) {
    Pool pool("Bullet", "Bullets");
    pool.FillTo(1);
    GameObject* dying = pool.PooledObjects()[0].Get();
    // No Step follows, so the object still exists and is inactive. Checking only for a free copy
    // would hand it out, and it would vanish at the end of the frame.
    GameObject::Destroy(dying);

    GameObject* given = pool.GetObject();
    EXPECT_NE(given, dying);
    // The dying entry still takes up number 0.
    EXPECT_EQ(given->name(), "Bullets e1");
    Step();
    EXPECT_TRUE(Engine::Object::IsAlive(given));
}

TEST_F(PoolBehaviour, ATemplateRemovedAfterInitialisationStopsCreationInsteadOfLooping) {
    Pool pool("Bullet", "Bullets");
    // The pool is already initialised and stays so; from here on it is creating a copy that fails.
    Engine::TemplateLibrary::Clear();

    pool.FillTo(4);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_TRUE(pool.PooledObjects().empty());
    // One line from FillTo, which gives up after its first failed creation instead of trying four
    // times, and one from GetObject.
    EXPECT_THAT(Errors(), ElementsAre("[Templates] No template named \"Bullet\"",
                                      "[Templates] No template named \"Bullet\""));
}

TEST_F(PoolBehaviour, AContainerDestroyedMeanwhileFallsBackToTheSceneRoot) {
    GameObject* box = GameObject::Create("Box");
    Pool pool("Bullet", "Bullets", box->transform());
    // The container is only marked for destruction at this point, and the pool must already treat
    // it as gone when it places the copy.
    GameObject::Destroy(box);

    GameObject* copy = pool.GetObject();  // under a container being destroyed it would vanish at frame end
    Step();
    ASSERT_TRUE(Engine::Object::IsAlive(copy));
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(pool.ObjectsContainer(), nullptr);
}

TEST_F(PoolBehaviour, GetGivesTheComponentOfTheObject) {
    Pool bullets("Bullet", "Bullets");
    Pool coins("Coin", "Coins");
    Marker* marker = bullets.Get<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject()->name(), "Bullets e0");
    // Creating and handing out the copy enables its component just once.
    EXPECT_EQ(marker->enables, 1);
    EXPECT_EQ(coins.Get<Marker>(), nullptr);  // an object, but not that component
    // The missing component is noticed only after an object was taken, so the call returns null
    // and yet leaves a copy in the pool.
    EXPECT_EQ(coins.PooledObjects().size(), 1u);
}

}  // namespace
}  // namespace FrameworkTest
