/*
 * Checks the pure gain arithmetic of AudioRolloff, with no world or backend: first the gain by
 * distance for each mode, then unusual inputs, then the mix by spatial blend.
 */
#include "engine/audio/audio_rolloff.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/animation_curve.h"

namespace Engine {
namespace {

// One row of the table: the gain expected for a mode at a distance.
struct RolloffCase {
    AudioRolloffMode mode;
    float distance;
    float expected;
};

TEST(AudioRolloff, GainByDistanceForEachMode) {
    // minDistance 2, maxDistance 10 throughout; the custom curve falls from 1 at 0 to 0 at maxDistance.
    const AnimationCurve falling = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    using M = AudioRolloffMode;
    // Logarithmic is minDistance / distance, 2 / 8 = 0.25, and stays at 2 / 10 = 0.2 beyond
    // maxDistance. Linear falls between the two distances, (10 - 6) / (10 - 2) = 0.5. Custom reads
    // the curve at distance / maxDistance and ignores minDistance: 2.5 / 10 gives 0.75.
    const RolloffCase cases[] = {
        {M::Logarithmic, 0.0f, 1.0f},  {M::Logarithmic, 2.0f, 1.0f},  {M::Logarithmic, 4.0f, 0.5f},
        {M::Logarithmic, 8.0f, 0.25f}, {M::Logarithmic, 10.0f, 0.2f}, {M::Logarithmic, 50.0f, 0.2f},
        {M::Linear, 1.0f, 1.0f},       {M::Linear, 2.0f, 1.0f},       {M::Linear, 6.0f, 0.5f},
        {M::Linear, 8.0f, 0.25f},      {M::Linear, 10.0f, 0.0f},      {M::Linear, 50.0f, 0.0f},
        {M::Custom, 0.0f, 1.0f},       {M::Custom, 2.5f, 0.75f},      {M::Custom, 5.0f, 0.5f},
        {M::Custom, 10.0f, 0.0f},      {M::Custom, 40.0f, 0.0f},
    };
    for (const RolloffCase& c : cases) {
        // The mode is cast because a scoped enum has no stream output of its own.
        EXPECT_NEAR(AudioRolloff::Gain(c.mode, c.distance, 2.0f, 10.0f, &falling), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST(AudioRolloff, DegenerateInputsStayWithinZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Runs from 5 down to -5, so both ends lie outside the permitted gain.
    const AnimationCurve loud = AnimationCurve::Linear(0.0f, 5.0f, 1.0f, -5.0f);
    // Equal distances: the linear fall is a step at minDistance.
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Linear, 3.0f, 3.0f, 3.0f, nullptr), 1.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Linear, 3.1f, 3.0f, 3.0f, nullptr), 0.0f);
    // minDistance 0 would divide by zero.
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Logarithmic, 0.0f, 0.0f, 10.0f, nullptr), 1.0f);
    // An unknown distance counts as near: full volume, and no NaN passed on.
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Logarithmic, nan, 1.0f, 10.0f, nullptr), 1.0f);
    // Curves outside 0..1 are clamped; no curve means no attenuation.
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Custom, 0.0f, 1.0f, 10.0f, &loud), 1.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Custom, 10.0f, 1.0f, 10.0f, &loud), 0.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::Gain(AudioRolloffMode::Custom, 5.0f, 1.0f, 10.0f, nullptr), 1.0f);
}

TEST(AudioRolloff, SpatialBlendMixesFullVolumeWithTheDistanceGain) {
    EXPECT_FLOAT_EQ(AudioRolloff::BlendedGain(0.0f, 0.2f), 1.0f);
    EXPECT_FLOAT_EQ(AudioRolloff::BlendedGain(1.0f, 0.2f), 0.2f);
    // Halfway between 1 and 0.2: 1 + 0.5 * (0.2 - 1) = 0.6.
    EXPECT_FLOAT_EQ(AudioRolloff::BlendedGain(0.5f, 0.2f), 0.6f);
    // A blend of 3 is clamped to 1; unclamped it would give 1 - 3 * 0.8 = -1.4.
    EXPECT_FLOAT_EQ(AudioRolloff::BlendedGain(3.0f, 0.2f), 0.2f);
}

}  // namespace
}  // namespace Engine
