#include "engine/platform/xoshiro_random.h"

#include <cmath>

namespace Engine {
namespace {

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Vectors shorter than this are not normalised: their direction is dominated by rounding.
constexpr float kMinimumLengthSquared = 1e-4f;

}  // namespace

void XoshiroRandom::Seed(uint32_t seed) {
    uint64_t mix = seed;
    const uint64_t a = SplitMix64(mix);
    const uint64_t b = SplitMix64(mix);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    // The all-zero state is the one fixed point of the generator.
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) state_[0] = 1;
}

uint32_t XoshiroRandom::NextBits() {
    const uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float XoshiroRandom::Value() {
    // 24 bits fill a float mantissa exactly; dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

uint32_t XoshiroRandom::Below(uint64_t span) {
    if (span > UINT32_MAX) return NextBits();  // span == 2^32 is never asked for; stay total anyway
    const auto bound = static_cast<uint32_t>(span);
    uint64_t product = static_cast<uint64_t>(NextBits()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int XoshiroRandom::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Widen first: the distance between two ints can exceed INT_MAX.
    const int64_t low = minInclusive;
    const int64_t high = maxExclusive;
    if (low < high) return static_cast<int>(low + Below(static_cast<uint64_t>(high - low)));
    return static_cast<int>(low - Below(static_cast<uint64_t>(low - high)));
}

float XoshiroRandom::Range(float minInclusive, float maxInclusive) {
    // In double, the difference of two finite floats cannot overflow; the result is pulled back into the
    // bounds because rounding to float may step just past one. Non-finite bounds give NaN or infinity.
    const double low = minInclusive;
    const double high = maxInclusive;
    const double value = low + (high - low) * static_cast<double>(Value());
    const double smaller = low < high ? low : high;
    const double larger = low < high ? high : low;
    if (value < smaller) return static_cast<float>(smaller);
    if (value > larger) return static_cast<float>(larger);
    return static_cast<float>(value);
}

glm::vec2 XoshiroRandom::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 point{Signed(), Signed()};
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
}

glm::vec3 XoshiroRandom::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 point{Signed(), Signed(), Signed()};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

glm::vec3 XoshiroRandom::OnUnitSphere() {
    for (;;) {
        const glm::vec3 point = InsideUnitSphere();
        const float lengthSquared = point.x * point.x + point.y * point.y + point.z * point.z;
        if (lengthSquared >= kMinimumLengthSquared) return point / std::sqrt(lengthSquared);
    }
}

}  // namespace Engine
