/*
 * Checks DuoDouble as a random range, a clamp, a text and a quotient. Its draws depend on the
 * engine's random source, so DrawsAfterRestart seeds that source and runs the earliest startup
 * stage before drawing. Division gives an optional, which is empty when a component of the divisor
 * is zero.
 */
#include "framework/value_pairs/duo_double.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/platform/xoshiro_random.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

class DuoDoubleTest : public EngineTest::WorldTest {
protected:
    // A fresh start with the engine's source seeded alike.
    std::vector<double> DrawsAfterRestart(uint32_t seed) {
        // Seeding comes before the stage, so that whatever the stage takes from the engine's
        // source follows from seed.
        tw().platform().random->Seed(seed);
        Engine::StartupStages::Run(Engine::StartupStage::Earliest);
        const DuoDouble range(10.0, 20.0);
        return {range.Random(), range.Random(), range.Random()};
    }
};

TEST_F(DuoDoubleTest, RandomStaysInTheHalfOpenRangeAndReplaysFromTheEngineSeed) {
    const DuoDouble range(-1.0, 1.0);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    double lowest = 2.0;
    double highest = -2.0;
    for (int i = 0; i < 1000; ++i) {
        const double value = range.Random();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, -1.0);
    EXPECT_LT(highest, 1.0);
    EXPECT_LT(lowest, -0.99);
    EXPECT_GT(highest, 0.99);

    const std::vector<double> first = DrawsAfterRestart(42);
    EXPECT_EQ(DrawsAfterRestart(42), first);
    EXPECT_NE(DrawsAfterRestart(43), first);
}

TEST_F(DuoDoubleTest, ClampTextAndDivision) {
    const DuoDouble range(0.8, 1.2);
    EXPECT_DOUBLE_EQ(range.Clamp(0.5), 0.8);
    EXPECT_DOUBLE_EQ(range.Clamp(1.0), 1.0);
    EXPECT_DOUBLE_EQ(range.Clamp(3.0), 1.2);
    EXPECT_EQ(range.ToString(), "(0.8, 1.2)");
    EXPECT_EQ(DuoDouble(0.45, 0.35).ToString(), "(0.5, 0.4)");

    EXPECT_EQ(DuoDouble(3.0, 1.0) / DuoDouble(2.0, 4.0), DuoDouble(1.5, 0.25));
    EXPECT_EQ(range / DuoDouble(0.0, 1.0), std::nullopt);
    // One zero component is enough for one logged error.
    EXPECT_EQ(log().Lines(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace Virelo
