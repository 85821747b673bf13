// Named surface properties a renderer draws with: colours ("_Color", "_EmissionColor"), floats and
// keywords. Materials are shared through std::shared_ptr, so one may outlive every object that showed it;
// a renderer that needs its own values copies it (see Renderer::material()).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/named_values.h"

namespace Engine {

class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "Material", Color color = Color::White);

    static std::shared_ptr<Material> Create(std::string name, Color color = Color::White) {
        return std::make_shared<Material>(std::move(name), color);
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The main colour, "_Color".
    Color color() const { return GetColor(kMainColor); }
    void SetColor(Color value) { SetColor(kMainColor, value); }

    // A missing colour reads as black, a missing float as 0, as an unset shader property does.
    void SetColor(std::string_view property, Color value) { colors_.Set(property, value); }
    Color GetColor(std::string_view property) const { return colors_.Get(property, Color::Black); }
    bool HasColor(std::string_view property) const { return colors_.Has(property); }

    void SetFloat(std::string_view property, float value) { floats_.Set(property, value); }
    float GetFloat(std::string_view property) const { return floats_.Get(property, 0.0f); }
    bool HasFloat(std::string_view property) const { return floats_.Has(property); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    std::string name_;
    NamedValues<Color> colors_;
    NamedValues<float> floats_;
    std::vector<std::string> keywords_;
};

}  // namespace Engine
