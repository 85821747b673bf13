// The gain (0..1) a 3D sound has at a distance from the listener, for each rolloff mode. Backends that
// cannot express a mode natively (the custom curve, partly 3D sounds) use it to set the gain themselves,
// and it is the reference the native distance models are checked against.
//   Logarithmic: 1 up to minDistance, then minDistance / distance, held from maxDistance on.
//   Linear:      1 up to minDistance, falling in a straight line to 0 at maxDistance.
//   Custom:      curve(distance / maxDistance), clamped to 0..1; an empty curve is full volume.
// Distances are clamped to be non-negative and minDistance to a small positive floor, so no mode divides
// by zero; NaN distances are treated as 0.
#pragma once

#include "engine/audio/audio_rolloff_mode.h"

namespace Engine {

class AnimationCurve;

class AudioRolloff {
public:
    static constexpr float kMinimumDistance = 0.01f;

    static float Gain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance,
                      const AnimationCurve* customCurve);
    // The gain of a sound between 2D (blend 0, distance ignored) and 3D (blend 1).
    static float BlendedGain(float spatialBlend, float distanceGain);
};

}  // namespace Engine
