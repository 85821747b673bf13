// IRandom over xoshiro128** (Blackman and Vigna): 128 bits of state, 32-bit outputs, fast and well mixed.
// All mapping to ranges is done here with integer and IEEE float arithmetic only (no std distributions,
// whose algorithms differ between standard libraries, and no libm transcendental functions, whose last
// bits may differ): integer ranges use Lemire's multiply-and-reject (exactly uniform, no float-to-int
// conversion at all), vectors use rejection sampling and sqrt, which IEEE rounds exactly.
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/i_random.h"

namespace Engine {

class XoshiroRandom final : public IRandom {
public:
    explicit XoshiroRandom(uint32_t seed = 0) { Seed(seed); }

    // The state is filled from the seed with splitmix64, as the generator's authors recommend.
    void Seed(uint32_t seed) override;
    float Value() override;
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    glm::vec2 InsideUnitCircle() override;
    glm::vec3 InsideUnitSphere() override;
    glm::vec3 OnUnitSphere() override;

    uint32_t NextBits();

private:
    // Uniform in [0, span) for span >= 1.
    uint32_t Below(uint64_t span);
    // Uniform in [-1, 1].
    float Signed() { return Value() * 2.0f - 1.0f; }

    std::array<uint32_t, 4> state_{};
};

}  // namespace Engine
