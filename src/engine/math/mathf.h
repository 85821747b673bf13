// Scalar helpers with the semantics game code expects of a common game engine. Angles are in degrees.
// The float-to-int conversions never hit undefined behaviour: NaN gives 0 and values beyond the int
// range (infinities included) clamp to INT_MIN / INT_MAX.
#pragma once

#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as engines define it: "anything above zero".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps towards target by at most maxDelta without overshooting (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    // Equal within a relative tolerance of 1e-6, with a tiny absolute floor for values near zero.
    static bool Approximately(float a, float b);

    // t wrapped into [0, length); length must be positive (otherwise 0).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // Hermite interpolation from `from` to `to`, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Interpolates angles along the shortest way round; t clamped.
    static float LerpAngle(float a, float b, float t);

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
};

}  // namespace Engine
