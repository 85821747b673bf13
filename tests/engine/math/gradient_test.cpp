// Colour ramps: blends between keys, flat ends, keys given out of order or sharing a time, no keys.
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

#include <limits>

namespace EngineTest {
namespace {

using Engine::Color;
using Engine::Gradient;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, ColoursAndAlphasBlendBetweenTheirOwnKeysAndHoldPastTheEnds) {
    // Keys out of order are sorted by time.
    const Gradient gradient({{Color::Blue, 0.8f}, {Color::Red, 0.2f}}, {{0.0f, 1.0f}, {1.0f, 0.5f}});
    struct Case {
        float time;
        Color expected;
    };
    // Keys hold the value first and the time second, so alpha is 1 at 0.5 and 0 at 1. At 0.75 the
    // colour is (0.75 - 0.2) / 0.6 = 11/12 of the way from red to blue, while alpha is halfway
    // between its own keys. A NaN time gives the same result as the first keys.
    const Case cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.2f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},
        {0.75f, {1.0f / 12.0f, 0.0f, 11.0f / 12.0f, 0.5f}},
        {0.8f, {0.0f, 0.0f, 1.0f, 0.4f}},
        {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
        {std::numeric_limits<float>::quiet_NaN(), {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.expected);
    }
}

TEST(GradientTest, KeysSharingATimeStepThereAndNoKeysIsOpaqueWhite) {
    // Alpha jumps from 0 to 1 at 0.5, so there is no span to divide by between the two middle
    // keys.
    const Gradient step({}, {{0.0f, 0.0f}, {0.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.25f).a, 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f).a, 0.0f) << "the first of the shared keys holds at its time";
    EXPECT_FLOAT_EQ(step.Evaluate(0.51f).a, 1.0f);
    // With no colour keys the colour is white, and alpha has passed its step.
    ExpectColor(step.Evaluate(0.7f), Color::White);
    ExpectColor(Gradient().Evaluate(0.3f), Color::White);
}

}  // namespace
}  // namespace EngineTest
