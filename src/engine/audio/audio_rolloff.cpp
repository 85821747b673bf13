/*
 * Turns a distance into a gain by rolloff mode, then mixes that gain with full volume according to
 * the spatial blend.
 */
#include "engine/audio/audio_rolloff.h"

#include <algorithm>
#include <cmath>

#include "engine/math/animation_curve.h"

namespace Engine {

float AudioRolloff::Gain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance,
                         const AnimationCurve* customCurve) {
    const float d = std::isnan(distance) ? 0.0f : std::max(distance, 0.0f);
    const float minD = std::max(minDistance, kMinimumDistance);
    // Kept at or above minD because std::clamp needs its bounds in order.
    const float maxD = std::max(maxDistance, minD);
    switch (mode) {
        case AudioRolloffMode::Logarithmic:
            // With distances 2 and 10, a sound at 4 gets 0.5, and past 10 it stays at 0.2 instead
            // of fading out.
            return minD / std::clamp(d, minD, maxD);
        case AudioRolloffMode::Linear:
            if (d <= minD) return 1.0f;
            if (d >= maxD) return 0.0f;
            // With equal distances the two returns above have already answered, so this never
            // divides by zero.
            return 1.0f - (d - minD) / (maxD - minD);
        case AudioRolloffMode::Custom: {
            if (customCurve == nullptr || customCurve->length() == 0) return 1.0f;
            const float gain = customCurve->Evaluate(d / maxD);
            return std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

float AudioRolloff::BlendedGain(float spatialBlend, float distanceGain) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    // A blend of 0.5 with a distance gain of 0.2 gives 0.6.
    return (1.0f - blend) + blend * distanceGain;
}

}  // namespace Engine
