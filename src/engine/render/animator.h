// An animation state holder: named parameters (bool, float, int, trigger), layer weights, an override
// clip slot, and a playback speed. There is no clip playback behind it; game code sets what a character
// is doing and tests read it back. A parameter takes its type from its first write: writing it later as
// another type is refused with a warning (a misspelt or mistyped parameter is a bug worth hearing about).
// Reading a parameter that was never written gives false / 0. Triggers stay set until reset, since no
// transition consumes them. Layer 0, "Base Layer", always exists at weight 1. Parameters and layers are
// few, so they live in small vectors searched by name. Every parameter write bumps version(), so a reader
// that polls each frame (a poser) can skip the name searches while nothing was written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

class Animator : public Component {
    ENGINE_COMPONENT(Animator, "Engine.Animator")
public:
    Animator();

    float speed = 1.0f;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    std::optional<AnimatorParameterType> ParameterType(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(parameters_.size()); }
    uint32_t version() const { return version_; }

    // Adds a layer (weight 0) and returns its index; an existing name returns the existing index.
    int AddLayer(std::string name);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 for an unknown name.
    int GetLayerIndex(std::string_view name) const;
    std::string_view GetLayerName(int index) const;
    // Weights are clamped to [0, 1]; an unknown index is refused with a warning.
    void SetLayerWeight(int index, float weight);
    void SetLayerWeight(std::string_view name, float weight);
    float GetLayerWeight(int index) const;
    float GetLayerWeight(std::string_view name) const;

    // The clip that replaces the current one, by name; empty for none.
    void SetOverrideClip(std::string clip) { overrideClip_ = std::move(clip); }
    const std::string& overrideClip() const { return overrideClip_; }

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;  // bools and triggers as 0 / 1, ints exactly (they stay far below 2^24)
    };
    struct Layer {
        std::string name;
        float weight;
    };
    const Parameter* Find(std::string_view name) const;
    Parameter* Find(std::string_view name);
    void Write(std::string_view name, AnimatorParameterType type, float value);
    float Read(std::string_view name, AnimatorParameterType type) const;

    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    std::string overrideClip_;
    uint32_t version_ = 0;
};

}  // namespace Engine
