// Scalar helpers. Rounding is done in double, which holds every float exactly, and the conversion to
// int goes through one saturating helper so NaN and out-of-range values stay defined.
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The limits are compared as doubles, before the cast, because casting an out-of-range value is
// undefined. NaN needs its own test since it fails both comparisons.
int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

// NaN fails both comparisons and is returned as it came.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes the last step land exactly, with no rounding residue.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The floor matters because the comparison below is strict: two zeros would otherwise have a
    // tolerance of 0 and not match.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::Repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(length > 0.0f)) return 0.0f;
    // Floor, unlike truncation, wraps negatives upward: t = -1 with length 360 gives -1 + 360 =
    // 359.
    float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // A tiny negative t rounds up to exactly length; that is the same point as 0.
    return wrapped < length ? wrapped : 0.0f;
}

float Mathf::PingPong(float t, float length) {
    // One full bounce is twice the length: for t = 4 and length 3, the wrapped value stays 4 and
    // the result is 3 - 1 = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

int Mathf::RoundToInt(float value) {
    double v = value;
    // Infinity minus its own floor would be NaN and spoil the fraction tests.
    if (!std::isfinite(v)) return SaturateToInt(v);
    double floor = std::floor(v);
    double fraction = v - floor;
    if (fraction > 0.5) return SaturateToInt(floor + 1.0);
    if (fraction < 0.5) return SaturateToInt(floor);
    // Exactly half: picks the even neighbour. -2.5 has floor -3, which is odd, so it gives -2.
    return SaturateToInt(std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0);
}

int Mathf::FloorToInt(float value) {
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int Mathf::CeilToInt(float value) {
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

}  // namespace Engine
