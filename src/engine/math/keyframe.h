// One key of an animation curve: a value at a time, with the slopes (value per second) of the curve as it
// arrives at the key and as it leaves it. An infinite tangent holds the previous value until the next key.
#pragma once

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace Engine
