// Per-renderer values drawn over its material's: a renderer given a block draws the block's "_Color" and
// "_EmissionColor" where set, and its material's otherwise, so many renderers can share one material and
// still differ (a flash on one character) without each copying it.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/render/named_values.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    // A missing colour reads as black and a missing float as 0, as on a material.
    void SetColor(std::string_view property, Color value) { colors_.Set(property, value); }
    Color GetColor(std::string_view property) const { return colors_.Get(property, Color::Black); }
    bool HasColor(std::string_view property) const { return colors_.Has(property); }

    void SetFloat(std::string_view property, float value) { floats_.Set(property, value); }
    float GetFloat(std::string_view property) const { return floats_.Get(property, 0.0f); }
    bool HasFloat(std::string_view property) const { return floats_.Has(property); }

    bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.Clear();
        floats_.Clear();
    }

private:
    NamedValues<Color> colors_;
    NamedValues<float> floats_;
};

}  // namespace Engine
