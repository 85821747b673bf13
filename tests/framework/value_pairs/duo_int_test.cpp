/*
 * Checks DuoInt where int arithmetic has edges: the ends of the int range, halves, NaN and zero
 * divisors. Random includes its upper end, while DuoTypesExtensions::RandomValue leaves it out.
 * Results too large for int stop at its limits instead of wrapping. DrawMany gathers the distinct
 * results of many draws, so a test can compare the whole set of reachable values.
 */
#include "framework/value_pairs/duo_int.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/log/debug.h"
#include "framework/value_pairs/duo_types_extensions.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

class DuoIntTest : public EngineTest::WorldTest {};

template <typename Draw>
std::set<int> DrawMany(Draw draw) {
    std::set<int> seen;
    // With four possible values, 400 draws miss one of them with a chance of about 4 * 0.75^400,
    // which is practically zero.
    for (int i = 0; i < 400; ++i)
        seen.insert(draw());
    return seen;
}

TEST_F(DuoIntTest, RandomIncludesBothEndsAndRandomValueExcludesTheUpperOne) {
    const DuoInt range(2, 5);
    EXPECT_EQ(DrawMany([&] { return range.Random(); }), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(DrawMany([&] { return DuoTypesExtensions::RandomValue(range); }), (std::set<int>{2, 3, 4}));
    EXPECT_EQ(DuoInt(7).Random(), 7);
}

TEST_F(DuoIntTest, RandomReachesTheEndsOfTheIntRangeWithoutOverflow) {
    // With kIntMax as an inclusive end, a draw that first added 1 to the upper end would overflow.
    EXPECT_EQ(DrawMany([] { return DuoInt(kIntMax - 1, kIntMax).Random(); }),
              (std::set<int>{kIntMax - 1, kIntMax}));
    EXPECT_EQ(DuoInt(kIntMax, kIntMax).Random(), kIntMax);
    EXPECT_EQ(DrawMany([] { return DuoInt(kIntMin, kIntMin + 1).Random(); }),
              (std::set<int>{kIntMin, kIntMin + 1}));

    // The whole int range: spread over both signs, not stuck at one value.
    const std::set<int> whole = DrawMany([] { return DuoInt(kIntMin, kIntMax).Random(); });
    // Repeats among 400 draws from 2^32 values are very rare, so nearly 400 distinct ones are
    // expected.
    EXPECT_GT(whole.size(), 390u);
    EXPECT_LT(*whole.begin(), -1000000);
    EXPECT_GT(*whole.rbegin(), 1000000);
}

struct LerpCase {
    DuoInt range;
    float t;
    int expected;
};

TEST_F(DuoIntTest, LerpRoundsHalvesToEvenAndStaysInTheRange) {
    const LerpCase cases[] = {
        {{2, 5}, 0.5f, 4},   // 3.5 rounds to 4
        {{0, 5}, 0.5f, 2},   // 2.5 rounds to 2
        {{2, 5}, 2.0f, 5},   // t clamped
        {{2, 5}, -1.0f, 2},  // t clamped
        {{2, 5}, 0.0f, 2},
        {{2, 5}, 1.0f, 5},
        {{2, 5}, kNaN, 2},                    // NaN converts to 0, then the clamp
        {{kIntMin, kIntMax}, 1.0f, kIntMax},  // 2^31 in float saturates instead of wrapping
        {{kIntMin, kIntMax}, 0.0f, kIntMin},
    };
    for (const LerpCase& c : cases) {
        // The range and t go into the message, because the rows of the table have no names of
        // their own.
        EXPECT_EQ(c.range.Lerp(c.t), c.expected) << c.range.ToString() << " at " << c.t;
    }
}

TEST_F(DuoIntTest, ClampAndText) {
    const DuoInt range(2, 5);
    EXPECT_EQ(range.Clamp(1), 2);
    EXPECT_EQ(range.Clamp(3), 3);
    EXPECT_EQ(range.Clamp(5), 5);
    EXPECT_EQ(range.Clamp(9), 5);
    EXPECT_EQ(range.ToString(), "(2, 5)");
    EXPECT_EQ(DuoInt(-3, 0).ToString(), "(-3, 0)");
    EXPECT_EQ(DuoInt::One(), DuoInt(1, 1));
}

TEST_F(DuoIntTest, DivisionTruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(DuoInt(7, -7) / DuoInt(2, 2), DuoInt(3, -3));
    // kIntMin / -1 would be 2^31, one more than int holds, and plain int division of the two is
    // undefined.
    EXPECT_EQ(DuoInt(kIntMin, 6) / DuoInt(-1, 3), DuoInt(kIntMax, 2));
    // 3.5 and -3.5 lose their fraction here, whereas Lerp turns 3.5 into 4.
    EXPECT_EQ(DuoInt(7, -7) / 2.0f, DuoInt(3, -3));
    EXPECT_EQ(DuoInt(kIntMax, 1) / 0.5f, DuoInt(kIntMax, 2));
    EXPECT_EQ(DuoInt(kIntMin, 1) / 0.5f, DuoInt(kIntMin, 2));
    // NaN is not taken for a zero divisor: both components become 0 and, as the count below shows,
    // no error is logged.
    EXPECT_EQ(DuoInt(4, 1) / kNaN, DuoInt(0, 0));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(DuoIntTest, DivisionByZeroLogsAndGivesNothing) {
    EXPECT_EQ(DuoInt(4, 4) / DuoInt(2, 0), std::nullopt);
    EXPECT_EQ(DuoInt(4, 4) / DuoInt(0, 2), std::nullopt);
    EXPECT_EQ(DuoInt(4, 4) / 0.0f, std::nullopt);
    EXPECT_EQ(log().Lines(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "divide by zero"));
}

TEST_F(DuoIntTest, ConvertsToVectorsAndFloatPairs) {
    const DuoInt range(glm::ivec2(-2, 9));
    EXPECT_EQ(range, DuoInt(-2, 9));
    EXPECT_EQ(glm::ivec2(range), glm::ivec2(-2, 9));
    EXPECT_EQ(DuoFloat(range), DuoFloat(-2.0f, 9.0f));
}

}  // namespace
}  // namespace Virelo
