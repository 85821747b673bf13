// The unclamped linear blends property cases use: elastic and back easings overshoot, and the value
// follows them past the end and back.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/color.h"

namespace Virelo {

inline float TweenLerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline glm::vec2 TweenLerp(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * t;
}
inline glm::vec3 TweenLerp(glm::vec3 from, glm::vec3 to, float t) {
    return from + (to - from) * t;
}
inline Engine::Color TweenLerp(Engine::Color from, Engine::Color to, float t) {
    return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
            TweenLerp(from.a, to.a, t)};
}
// Component-wise, then normalised, along the shorter way round.
inline glm::quat TweenLerp(glm::quat from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    const glm::quat blended(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                            from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    const float length = glm::length(blended);
    return length > 0.0f ? blended / length : from;
}

}  // namespace Virelo
