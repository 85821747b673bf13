// Cases and factories for materials: a named colour or float property (the hit flash drives
// "_EmissionColor"). A material may outlive every object that showed it, so these cases hold it and stay
// valid until they complete or are killed.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

// Groups the material cases with their factories. The cases share one base, and a new property
// type needs only a Kind with a matching Read and Write, and a factory.
class MaterialTweenCases {
public:
    // Kind is the deriving class itself, so its static Read and Write are bound at compile time
    // without virtual calls. They have to be public, because this base and the factories call
    // them.
    template <typename Kind, typename Value>
    class MaterialProperty : public PooledTweenCase<Kind, TweenCase> {
    public:
        std::shared_ptr<Engine::Material> material;
        std::string property;
        Value startValue{};
        Value endValue{};
        void Invoke(float) override {
            float eased = 0.0f;
            // When EasedState returns false the material is left untouched for that step.
            if (this->EasedState(eased))
                Kind::Write(*material, property, TweenLerp(startValue, endValue, eased));
        }
        // Writes the stored end value rather than a blend, so the property lands on it exactly.
        void ApplyEndValue() override { Kind::Write(*material, property, endValue); }

    protected:
        // Gives up the case's share of the material. The name and both values stay behind, which
        // is harmless because the factories set all of them before each start.
        void ClearValues() override { material.reset(); }
    };

    class MaterialColor final : public MaterialProperty<MaterialColor, Engine::Color> {
    public:
        static Engine::Color Read(const Engine::Material& m, const std::string& p) { return m.GetColor(p); }
        static void Write(Engine::Material& m, const std::string& p, Engine::Color v) { m.SetColor(p, v); }
    };
    class MaterialFloat final : public MaterialProperty<MaterialFloat, float> {
    public:
        static float Read(const Engine::Material& m, const std::string& p) { return m.GetFloat(p); }
        static void Write(Engine::Material& m, const std::string& p, float v) { m.SetFloat(p, v); }
    };

    static TweenCaseHandle ColorTo(const std::shared_ptr<Engine::Material>& material,
                                   const std::string& property, Engine::Color color, float duration,
                                   float delay = 0.0f, bool unscaled = false,
                                   UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle FloatTo(const std::shared_ptr<Engine::Material>& material,
                                   const std::string& property, float value, float duration,
                                   float delay = 0.0f, bool unscaled = false,
                                   UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
