/*
 * Checks DuoFloat as a random range, an interpolation and remapping helper, a pair of numbers and
 * a text. For random draws the two ends may come in either order. Lerp holds t between 0 and 1,
 * while Remap carries on past the ends. Division gives an optional that is empty, with an error
 * logged, when a divisor is zero.
 */
#include "framework/value_pairs/duo_float.h"

#include <gtest/gtest.h>

#include <locale>

#include "engine/log/debug.h"
#include "framework/value_pairs/duo_types_extensions.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

class DuoFloatTest : public EngineTest::WorldTest {};

TEST_F(DuoFloatTest, RandomDrawsStayWithinTheRangeInEitherOrder) {
    for (const DuoFloat& range : {DuoFloat(0.8f, 1.2f), DuoFloat(1.2f, 0.8f)}) {
        // The starting values lie outside 0.8 to 1.2 on the far sides, so the first draw replaces
        // both.
        float lowest = 2.0f;
        float highest = 0.0f;
        for (int i = 0; i < 500; ++i) {
            for (float value : {range.Random(), DuoTypesExtensions::RandomValue(range)}) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
        EXPECT_GE(lowest, 0.8f);
        EXPECT_LE(highest, 1.2f);
        EXPECT_LT(lowest, 0.81f);
        EXPECT_GT(highest, 1.19f);
    }
}

TEST_F(DuoFloatTest, LerpClampsAndRemapDoesNot) {
    const DuoFloat range(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(range.Lerp(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(range.Lerp(3.0f), 4.0f);
    EXPECT_FLOAT_EQ(range.Lerp(-3.0f), 2.0f);
    EXPECT_EQ(DuoFloat::Lerp({0.0f, 10.0f}, {4.0f, 20.0f}, 0.5f), DuoFloat(2.0f, 15.0f));
    EXPECT_EQ(DuoFloat::Lerp({0.0f, 10.0f}, {4.0f, 20.0f}, 7.0f), DuoFloat(4.0f, 20.0f));

    EXPECT_FLOAT_EQ(DuoFloat::Remap(15.0f, {10.0f, 20.0f}, {0.0f, 1.0f}), 0.5f);
    // 30 lies two widths past 10, so the result runs on to 2 instead of stopping at 1.
    EXPECT_FLOAT_EQ(DuoFloat::Remap(30.0f, {10.0f, 20.0f}, {0.0f, 1.0f}), 2.0f);
    // x is halfway from 0 to 10 and lands at 150; y is halfway from 0 to 2 and lands at 0.
    EXPECT_EQ(DuoFloat::Remap({5.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 2.0f}, {100.0f, -1.0f}, {200.0f, 1.0f}),
              DuoFloat(150.0f, 0.0f));
}

TEST_F(DuoFloatTest, ArithmeticIsComponentByComponentAndLeavesOperandsAlone) {
    const DuoFloat a(1.0f, -2.0f);
    const DuoFloat b(0.5f, 4.0f);
    EXPECT_EQ(-a, DuoFloat(-1.0f, 2.0f));
    EXPECT_EQ(a + b, DuoFloat(1.5f, 2.0f));
    EXPECT_EQ(a - b, DuoFloat(0.5f, -6.0f));
    EXPECT_EQ(a * 3.0f, DuoFloat(3.0f, -6.0f));
    EXPECT_EQ(a / b, DuoFloat(2.0f, -0.5f));
    EXPECT_EQ(a / 2.0f, DuoFloat(0.5f, -1.0f));
    EXPECT_EQ(a, DuoFloat(1.0f, -2.0f));
    EXPECT_FLOAT_EQ(a[0], 1.0f);
    EXPECT_FLOAT_EQ(a[1], -2.0f);
    // Index 5 reads the second component instead of failing.
    EXPECT_FLOAT_EQ(a[5], -2.0f);
}

TEST_F(DuoFloatTest, DivisionByZeroLogsAndGivesNothing) {
    EXPECT_EQ(DuoFloat(1.0f, 1.0f) / DuoFloat(1.0f, 0.0f), std::nullopt);
    EXPECT_EQ(DuoFloat(1.0f, 1.0f) / 0.0f, std::nullopt);
    EXPECT_EQ(log().Lines(LogLevel::Error).size(), 2u);
}

TEST_F(DuoFloatTest, ConvertsToAndFromVectors) {
    EXPECT_EQ(glm::vec2(DuoFloat(1.0f, 2.0f)), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(DuoFloat(glm::vec2(3.0f, 4.0f)), DuoFloat(3.0f, 4.0f));
    // The pair maps to x and z and leaves y at 0; going back, the y of the vec3 is dropped.
    EXPECT_EQ(glm::vec3(DuoFloat(1.0f, 2.0f)), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(DuoFloat(glm::vec3(5.0f, 6.0f, 7.0f)), DuoFloat(5.0f, 7.0f));
    EXPECT_EQ(DuoFloat(3), DuoFloat(3.0f, 3.0f));
}

class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST_F(DuoFloatTest, TextUsesOneDecimalAndAPointInAnyLocale) {
    // The new locale owns the facet and deletes it, so the bare new needs no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = DuoFloat(0.8f, 1.2f).ToString();
    // Restored before the check, so the comma does not reach a failure message or later tests.
    std::locale::global(previous);
    EXPECT_EQ(text, "(0.8, 1.2)");
    EXPECT_EQ(DuoFloat(0.45f, -0.25f).ToString(), "(0.5, -0.3)");
}

}  // namespace
}  // namespace Virelo
