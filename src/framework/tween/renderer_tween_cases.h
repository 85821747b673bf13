// Cases and factories for a renderer's property block: a named float or colour drawn over the renderer's
// material. Each step fills the caller's block from the renderer's current one, sets the property and gives
// the block back, so other properties set on the renderer meanwhile are kept. The case is valid while the
// renderer's object exists; it shares the caller's block, which may outlive the caller.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class RendererTweenCases {
public:
    template <typename Kind, typename Value>
    class PropertyBlockProperty : public PooledTweenCase<Kind, TweenCase> {
    public:
        Engine::Renderer* renderer = nullptr;
        std::shared_ptr<Engine::MaterialPropertyBlock> block;
        std::string property;
        Value startValue{};
        Value endValue{};
        void Invoke(float) override {
            float eased = 0.0f;
            if (this->EasedState(eased)) Apply(TweenLerp(startValue, endValue, eased));
        }
        void ApplyEndValue() override { Apply(endValue); }

    protected:
        void ClearValues() override {
            renderer = nullptr;
            block.reset();
        }

    private:
        void Apply(Value value) {
            renderer->GetPropertyBlock(*block);
            Kind::Write(*block, property, value);
            renderer->SetPropertyBlock(*block);
        }
    };

    class PropertyBlockFloat final : public PropertyBlockProperty<PropertyBlockFloat, float> {
    public:
        static float Read(const Engine::MaterialPropertyBlock& b, const std::string& p) {
            return b.GetFloat(p);
        }
        static void Write(Engine::MaterialPropertyBlock& b, const std::string& p, float v) {
            b.SetFloat(p, v);
        }
    };
    class PropertyBlockColor final : public PropertyBlockProperty<PropertyBlockColor, Engine::Color> {
    public:
        static Engine::Color Read(const Engine::MaterialPropertyBlock& b, const std::string& p) {
            return b.GetColor(p);
        }
        static void Write(Engine::MaterialPropertyBlock& b, const std::string& p, Engine::Color v) {
            b.SetColor(p, v);
        }
    };

    // The start value is the block's value for the property when the factory is called.
    static TweenCaseHandle FloatTo(Engine::Renderer* renderer, const std::string& property,
                                   const std::shared_ptr<Engine::MaterialPropertyBlock>& block, float value,
                                   float duration, float delay = 0.0f, bool unscaled = false,
                                   UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ColorTo(Engine::Renderer* renderer, const std::string& property,
                                   const std::shared_ptr<Engine::MaterialPropertyBlock>& block,
                                   Engine::Color color, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
