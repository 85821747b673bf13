// A scalar function of time drawn through keyframes, as audio rolloff and animation code use it.
// Between two keys the curve is a cubic Hermite spline built from the keys' values and their out and in
// tangents; before the first key and after the last it holds that key's value. An empty curve is 0
// everywhere; a single key is constant. Keys are kept sorted by time in a vector, and Evaluate finds the
// segment with a binary search, so evaluation is O(log n) and allocates nothing.
#pragma once

#include <vector>

#include "engine/math/keyframe.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; keys at a time already taken are dropped.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line from (t0, v0) to (t1, v1), constant outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped ease from (t0, v0) to (t1, v1): flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;

    // Inserts the key in time order and returns its index, or -1 when a key already sits at that time
    // or the time is not a finite number.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int index);
    void Clear() { keys_.clear(); }

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
