// Stat modifiers and the operations gates and boosters share: each operation on its numbers, the
// pass-through of numbers outside the enum, folding, and the value labels with their float rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gameplay/modifiers/booster_helper.h"
#include "gameplay/modifiers/stat_modifier.h"

namespace GameplayTest {
namespace {

using Virelo::BoosterHelper;
using Virelo::OperationType;
using Virelo::StatModifier;

// A cast from 7 gives an operation without a name, so a switch over the named ones falls through.
// Apply is then expected to return the 2 it was given, Inverse to return the same number, and Sign
// to be empty.
constexpr auto kUnknown = static_cast<OperationType>(7);

TEST(StatModifier, EachOperationOnItsNumbersAndUnknownOnesPassThrough) {
    struct Case {
        OperationType operation;
        float modifier;  // StatModifier's value, applied to 2
        float applied;
        float helper;  // BoosterHelper::Apply(operation, 2, value)
    };
    // Both routes start from 2 and must agree row by row. The start is the left operand: Minus
    // gives 2 - 3 = -1 and Divide gives 2 / 4 = 0.5, so swapped operands would fail.
    const std::vector<Case> cases = {
        {OperationType::Plus, 3, 5, 5},
        {OperationType::Minus, 3, -1, -1},
        {OperationType::Multiply, 3, 6, 6},
        {OperationType::Divide, 4, 0.5f, 0.5f},
        {kUnknown, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        EXPECT_FLOAT_EQ(StatModifier(c.operation, c.modifier).Apply(2.0f), c.applied);
        EXPECT_FLOAT_EQ(BoosterHelper::Apply(c.operation, 2.0f, c.modifier), c.helper);
    }
    EXPECT_TRUE(std::isinf(StatModifier(OperationType::Divide, 0.0f).Apply(2.0f))) << "no guard against 0";
}

TEST(StatModifier, InversesSignsAndFolds) {
    // The round trip alone would also pass if Inverse returned its argument unchanged, so the two
    // checks after the loop pin the actual partners.
    for (OperationType operation : {OperationType::Plus, OperationType::Minus, OperationType::Multiply,
                                    OperationType::Divide, kUnknown})
        EXPECT_EQ(BoosterHelper::Inverse(BoosterHelper::Inverse(operation)), operation);
    EXPECT_EQ(BoosterHelper::Inverse(OperationType::Plus), OperationType::Minus);
    EXPECT_EQ(BoosterHelper::Inverse(OperationType::Multiply), OperationType::Divide);
    EXPECT_EQ(BoosterHelper::Sign(OperationType::Multiply), "X");
    EXPECT_EQ(BoosterHelper::Sign(OperationType::Divide), "/");
    EXPECT_EQ(BoosterHelper::Sign(kUnknown), "");

    // The two modifiers do not commute, which makes the order visible: 1.5 + 1 = 2.5, doubled is
    // 5, while multiplying first would give 1.5 x 2 + 1 = 4.
    const std::vector<StatModifier> modifiers = {StatModifier::Plus(1.0f), StatModifier::Multiply(2.0f)};
    EXPECT_FLOAT_EQ(StatModifier::Fold(1.5f, modifiers), 5.0f) << "(1.5 + 1) x 2, in list order";
    EXPECT_FLOAT_EQ(StatModifier::Fold(0.7f, {}), 0.7f) << "an empty list leaves the start";
}

TEST(StatModifier, ValueLabelsRoundTheTenthsHalfToEvenInSinglePrecision) {
    struct Case {
        OperationType operation;
        float value;
        const char* label;
    };
    // 2.35f is stored slightly below 2.35. Times ten in float it lands exactly on 23.5 and goes to
    // the even 24; in double the product would stay below 23.5 and the label would read +2.3.
    const std::vector<Case> cases = {
        {OperationType::Plus, 5.0f, "+5"},
        {OperationType::Multiply, 1.5f, "X1.5"},
        {OperationType::Minus, 0.25f, "-0.2"},  // 2.5 tenths round to 2
        {OperationType::Divide, 2.0f, "/2"},
        {OperationType::Plus, 2.25f, "+2.2"},  // 22.5 rounds to 22
        {OperationType::Plus, 2.35f, "+2.4"},  // 23.5 rounds to 24
        {OperationType::Plus, 0.04f, "+0"},
        {OperationType::Minus, -0.04f, "-0"},  // a rounded negative zero shows no second sign
        {kUnknown, 3.0f, "3"},
        {OperationType::Multiply, std::numeric_limits<float>::infinity(), "XInfinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoosterHelper::ValueLabel(c.operation, c.value), c.label) << c.value;
}

}  // namespace
}  // namespace GameplayTest
