// Named surface properties a renderer draws with: colours ("_Color", "_EmissionColor"), floats,
// keywords and shader pass switches. Materials are shared through std::shared_ptr, so one may outlive every
// object that showed it; a renderer that needs its own values copies it (see Renderer::material()).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/shader_properties.h"

namespace Engine {

class Material : public ShaderProperties {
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

    using ShaderProperties::SetColor;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Shader passes are drawn unless disabled by name (an outline pass switched off with its keyword).
    void SetShaderPassEnabled(std::string_view pass, bool enabled);
    bool GetShaderPassEnabled(std::string_view pass) const;

private:
    std::string name_;
    std::vector<std::string> keywords_;
    std::vector<std::string> disabledPasses_;
};

}  // namespace Engine
