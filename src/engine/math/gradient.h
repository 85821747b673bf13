// A colour ramp over [0, 1]: colour keys and alpha keys, each with a time, blended linearly between
// neighbouring keys and held flat before the first and after the last. Keys are kept in time order (a
// stable sort, so keys that share a time keep the order they were given in). Without colour keys the ramp
// is white; without alpha keys it is opaque.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::White;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // The colour at time t, clamped to [0, 1]; a NaN time reads as 0.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
