// Seedable randomness for gameplay. The same seed gives the same sequence on every machine and standard
// library, so runs can be replayed with `--seed`.
//   Value()                 float in [0, 1], both ends included
//   Range(int a, int b)     a <= b: [a, b) ; a > b: (b, a] (the first argument is always inclusive, the
//                           second always exclusive) ; a == b: a
//   Range(float a, float b) between a and b, both ends included, in either order
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class IRandom {
public:
    virtual ~IRandom() = default;

    virtual void Seed(uint32_t seed) = 0;
    virtual float Value() = 0;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    virtual glm::vec2 InsideUnitCircle() = 0;  // uniform over the disc, length <= 1
    virtual glm::vec3 InsideUnitSphere() = 0;  // uniform over the ball, length <= 1
    virtual glm::vec3 OnUnitSphere() = 0;      // uniform over the sphere surface, length 1
};

}  // namespace Engine
