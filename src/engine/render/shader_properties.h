// Colours and floats by property name, as a shader reads them: what materials and per-renderer property
// blocks both carry. A missing colour reads as black and a missing float as 0, as an unset shader
// property does.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/render/named_values.h"

namespace Engine {

class ShaderProperties {
public:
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
