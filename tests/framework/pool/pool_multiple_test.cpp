/*
 * Covers the pool that draws from several weighted templates, keeping a separate list of copies
 * for each. GetObject picks a template by weight and then works on that template's list, while
 * GetObjectOf skips the draw and takes an index. The random source is replaceable, so most picks
 * are pinned to a known number, and the template chosen is read back from the list that received
 * the copy. Initialisation, clearing and registration follow the plain pool's pattern.
 */
#include "framework/pool/pool_multiple.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/pool/pool_manager.h"
#include "pool_test.h"

namespace FrameworkTest {
namespace {

using Virelo::PoolMultiple;

// Adds a pinned random source and a lookup from a copy back to its template. The recorded ranges
// build up over all pools made in one test.
class PoolMultipleBehaviour : public PoolTest {
protected:
    // Every draw returns r and records the range it was asked for.
    void PinDraw(PoolMultiple& pool, int r) {
        // The callback writes to the fixture through this, so it may only be used while the
        // fixture lives; the pools here are locals of the test bodies.
        pool.SetRandomRange([this, r](int from, int to) {
            draws_.emplace_back(from, to);
            return r;
        });
    }
    // Which template's list received the object.
    static int TemplateOf(const PoolMultiple& pool, const GameObject* object, int templates) {
        // The caller passes the number of templates, and each index below it must be valid for the
        // pool.
        for (int i = 0; i < templates; ++i) {
            for (const auto& entry : pool.PooledObjects(i))
                if (entry.Get() == object) return i;
        }
        // No list holds the object, which is also the answer for a null one while no entry is
        // null.
        return -1;
    }

    std::vector<std::pair<int, int>> draws_;
};

TEST_F(PoolMultipleBehaviour, TheWeightedPickDrawsFromOneToTheTotalAndTakesTheFirstSumThatReachesIt) {
    // Weights 1 and 3 give running sums 1 and 4. A draw of 1 reaches the first sum, while 2, 3 and
    // 4 reach only the second.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& [r, expected] : cases) {
        SCOPED_TRACE(r);
        PoolMultiple pool({{"Bullet", 1}, {"Coin", 3}}, "Road");
        PinDraw(pool, r);
        EXPECT_EQ(TemplateOf(pool, pool.GetObject(), 2), expected);
        // Frees "Road" for the next round and destroys the copy, which the pool's destructor would
        // leave in the scene.
        PoolManager::DestroyPool(&pool);
    }
    for (const auto& range : draws_)
        EXPECT_EQ(range, std::make_pair(1, 5));  // [1, total + 1)
    EXPECT_EQ(draws_.size(), 4u);
}

TEST_F(PoolMultipleBehaviour, ATotalWeightOfZeroOrLessTakesTheFirstTemplateWithoutDrawing) {
    // The totals are 0, -1 and -6. In the second row "Coin" has a positive weight, yet the first
    // template is still taken because the total decides.
    const std::vector<std::vector<int>> weights = {{0, 0}, {-2, 1}, {-5, -1}};
    for (const auto& w : weights) {
        PoolMultiple pool({{"Bullet", w[0]}, {"Coin", w[1]}}, "Road");
        PinDraw(pool, 1);
        EXPECT_EQ(TemplateOf(pool, pool.GetObject(), 2), 0);
        PoolManager::DestroyPool(&pool);
    }
    EXPECT_TRUE(draws_.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolMultipleBehaviour, ADrawNoSumReachesFallsBackToTheFirstTemplate) {
    // A negative weight after the draw's reach leaves r unreached.
    PoolMultiple pool({{"Bullet", -3}, {"Coin", 4}}, "Road");
    PinDraw(pool, 1);
    // The total is 1 and the running sums are -3 and 1, so a draw of 1 is first reached at the
    // second template.
    EXPECT_EQ(TemplateOf(pool, pool.GetObject(), 2), 1);
    PinDraw(pool, 2);  // total 1 would never draw 2; pinned here to walk past every sum
    EXPECT_EQ(TemplateOf(pool, pool.GetObject(), 2), 0);
}

TEST_F(PoolMultipleBehaviour, AnEmptyTemplateListGivesNothingWithAnError) {
    PoolMultiple pool({}, "Road");
    // With no templates there is none to be missing, so initialisation succeeds and the errors
    // come only when something is asked for.
    EXPECT_TRUE(pool.IsInitialised());
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.GetObjectOf(0), nullptr);
    EXPECT_EQ(pool.GetPrefab(0), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("[Pool] Pool 'Road' has no templates to pick from.",
                                      "[Pool] Pool 'Road' has no template at index 0.",
                                      "[Pool] Pool 'Road' has no template at index 0."));
}

TEST_F(PoolMultipleBehaviour, NamesAndCapsCountEachTemplateListApart) {
    PoolMultiple pool({{"Bullet", 1}, {"Coin", 1}}, "Road");
    pool.capSize = true;
    pool.maxSize = 2;
    EXPECT_EQ(pool.GetObjectOf(0)->name(), "Road e0");
    EXPECT_EQ(pool.GetObjectOf(0)->name(), "Road e1");
    // Template 0 is full at two active copies, but template 1 still has both of its places.
    EXPECT_EQ(pool.GetObjectOf(0), nullptr);
    GameObject* coin = pool.GetObjectOf(1);
    // Numbers run per list, so copies of different templates can share a name.
    EXPECT_EQ(coin->name(), "Road e0");
    EXPECT_EQ(coin->GetComponent<Marker>(), nullptr);  // a copy of the second template

    coin->SetActive(false);
    EXPECT_EQ(pool.GetObjectOf(1), coin);
    EXPECT_EQ(pool.GetObjectOf(2), nullptr);
    // Only the bad index is logged; the null from the full list above came without an error.
    EXPECT_THAT(Errors(), ElementsAre("[Pool] Pool 'Road' has no template at index 2."));
}

TEST_F(PoolMultipleBehaviour, FillReturnAndClearActOnEveryList) {
    GameObject* box = GameObject::Create("Box");
    PoolMultiple pool({{"Bullet", 1}, {"Coin", 1}}, "Road", box->transform());
    // Moves the copy out of the box so that ReturnAll has something to bring back.
    pool.GetObjectOf(1)->transform()->SetParent(nullptr);
    pool.FillTo(2);
    EXPECT_THAT(Names(pool.PooledObjects(0)), ElementsAre("Road e0", "Road e1"));
    EXPECT_THAT(Names(pool.PooledObjects(1)), ElementsAre("Road e0", "Road e1"));
    // The count is per list: this one already had an active copy and gets one inactive copy more,
    // while list 0 gets two.
    EXPECT_THAT(Active(pool.PooledObjects(1)), ElementsAre(true, false));

    pool.ReturnAll(true);
    for (int i = 0; i < 2; ++i) {
        for (const auto& entry : pool.PooledObjects(i)) {
            EXPECT_FALSE(entry->activeSelf());
            EXPECT_EQ(entry->transform()->parent(), box->transform());
        }
    }

    const Engine::Ref<GameObject> some = pool.PooledObjects(1)[0];
    pool.Clear();
    Step();
    EXPECT_TRUE(some.IsNull());
    EXPECT_TRUE(pool.PooledObjects(0).empty());
    EXPECT_TRUE(pool.PooledObjects(1).empty());
    EXPECT_EQ(PoolManager::GetPool("Road"), &pool);
}

TEST_F(PoolMultipleBehaviour, EveryMissingTemplateIsReportedAndThePoolStaysUnregistered) {
    PoolMultiple pool({{"", 1}, {"Bullet", 1}, {"Missile", 1}}, "Road");
    const std::string missing =
        "[Pool] Pool initialization failed. There's no attached prefab at pool: Road.";
    // The empty name and the unknown "Missile" each log a line, so the check goes on past the
    // first failure.
    EXPECT_THAT(Errors(), ElementsAre(missing, missing));
    EXPECT_FALSE(PoolManager::HasPool("Road"));

    log().Clear();
    // "Bullet" at index 1 does exist, but one bad template keeps the whole pool from initialising,
    // and the retry logs both failures again.
    EXPECT_EQ(pool.GetObjectOf(1), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(missing, missing,
                                      "[Pool] Pool 'Road' is not initialized, so it gives no object."));
}

TEST_F(PoolMultipleBehaviour, GetPrefabGivesTheRecordAndTheEngineRandomServesByDefault) {
    PoolMultiple pool({{"Bullet", 2, true}, {"Coin", 5}}, "Road");
    const PoolMultiple::MultiPoolPrefab* record = pool.GetPrefab(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Prefab, "Bullet");
    EXPECT_EQ(record->Weight, 2);
    EXPECT_TRUE(record->isWeightLocked);

    for (int i = 0; i < 20; ++i)
        ASSERT_NE(pool.GetObject(), nullptr);
    // Nothing is deactivated, so no copy is reused and 20 gets leave 20 entries. How they split
    // between the lists is random, so only the sum is checked.
    EXPECT_EQ(pool.PooledObjects(0).size() + pool.PooledObjects(1).size(), 20u);
}

}  // namespace
}  // namespace FrameworkTest
