/*
 * Checks how a weighted list turns a random draw into an item. The draw lies between 0 and the
 * total weight, and running sums of the weights decide which item it hits. When there is nothing
 * to hit the list falls back: an empty one logs an error and gives a default value, and one whose
 * weights are zero warns and gives the first item. Tally repeats the draw and counts the results
 * by name.
 */
#include "framework/weighted_lists/weighted_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/debug.h"
#include "framework/weighted_lists/prefabs_weighted_list.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

class WeightedListTest : public EngineTest::WorldTest {
protected:
    static std::map<std::string, int> Tally(const WeightedList<std::string>& list, int draws) {
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i)
            ++counts[list.GetRandomItem()];
        return counts;
    }
};

TEST_F(WeightedListTest, PicksInProportionToTheWeights) {
    WeightedList<std::string> list;
    list.Add({1.0f, "common"});
    list.Add({3.0f, "rare"});
    EXPECT_FLOAT_EQ(list.TotalWeight(), 4.0f);

    const auto counts = Tally(list, 4000);
    // 4000 * 3 / 4 is 3000, and the standard deviation of such a count is about 27, so 150 leaves
    // wide room.
    EXPECT_NEAR(counts.at("rare"), 3000, 150);
    EXPECT_NEAR(counts.at("common"), 1000, 150);
    EXPECT_EQ(log().Records().size(), 0u);
}

TEST_F(WeightedListTest, ItemsOfWeightZeroBeforeTheFirstWeightedOneAreNotPicked) {
    const PrefabsWeightedList templates({{0.0f, "Barrel"}, {0.0f, "Crate"}, {5.0f, "Wall"}});
    EXPECT_EQ(Tally(templates, 500), (std::map<std::string, int>{{"Wall", 500}}));
}

TEST_F(WeightedListTest, AnEmptyListLogsAnErrorAndGivesTheDefault) {
    const WeightedList<int> list;
    EXPECT_EQ(list.TotalWeight(), 0.0f);
    EXPECT_EQ(list.GetRandomItem(), 0);
    // One line in total, so TotalWeight on the empty list reports nothing.
    EXPECT_EQ(log().Lines(LogLevel::Error), std::vector<std::string>{"Weighted list can't be empty"});
}

TEST_F(WeightedListTest, AllWeightsZeroWarnOnEveryCallAndGiveTheFirstItem) {
    const WeightedList<std::string> list({{0.0f, "first"}, {0.0f, "second"}});
    EXPECT_EQ(list.GetRandomItem(), "first");
    EXPECT_EQ(list.GetRandomItem(), "first");
    EXPECT_EQ(log().Lines(LogLevel::Warning),
              (std::vector<std::string>{"All weights are 0. Returning element with index 0.",
                                        "All weights are 0. Returning element with index 0."}));
}

TEST_F(WeightedListTest, WhenNegativeWeightsLeaveTheDrawUnreachedTheFirstItemIsGiven) {
    // Total -1: r is drawn in [-1, 0] and the running sums are -2 then -1.
    const WeightedList<std::string> list({{-2.0f, "first"}, {1.0f, "second"}});
    // All 200 draws must fall back, since neither running sum gets above the drawn r.
    EXPECT_EQ(Tally(list, 200).at("first"), 200);
}

TEST(WeightedItem, WeighsOneUnlessSet) {
    EXPECT_FLOAT_EQ(WeightedItem<int>().Weight(), 1.0f);
}

}  // namespace
}  // namespace Virelo
