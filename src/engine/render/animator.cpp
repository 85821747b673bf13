/*
 * Keeps an animator's named parameters and weighted layers. Every parameter is held as a float
 * with a type tag, and the typed setters and getters are thin wrappers that convert to and from
 * that float through Write and Read. Names are found by linear search. Bad writes are logged and
 * change no stored value, while reads of something absent quietly give a neutral result.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"

namespace Engine {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() {
    // The base layer takes index 0 at full weight; layers added later start at weight 0.
    layers_.push_back(Layer{"Base Layer", 1.0f});
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const Parameter& p) { return p.name == name; });
    return found == parameters_.end() ? nullptr : &*found;
}

Animator::Parameter* Animator::Find(std::string_view name) {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const Parameter& p) { return p.name == name; });
    return found == parameters_.end() ? nullptr : &*found;
}

// The first write to a name creates the parameter and fixes its type. After SetBool("run", true),
// SetFloat("run", 2) is refused with a warning and the bool stays true.
void Animator::Write(std::string_view name, AnimatorParameterType type, float value) {
    ++version_;
    if (Parameter* existing = Find(name)) {
        if (existing->type != type) {
            Debug::LogWarningf("{} Parameter '{}' is a {}, not a {}", Tag(), name, TypeName(existing->type),
                               TypeName(type));
            return;
        }
        existing->value = value;
        return;
    }
    // Growing the vector can move its elements, so a pointer obtained from Find must not be kept
    // across a write.
    parameters_.push_back(Parameter{std::string(name), type, value});
}

// An unknown name and a type mismatch both read as 0, which the wrappers turn into false or 0.
float Animator::Read(std::string_view name, AnimatorParameterType type) const {
    const Parameter* existing = Find(name);
    if (existing == nullptr || existing->type != type) return 0.0f;
    return existing->value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Write(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(name, AnimatorParameterType::Bool) != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(name, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(name, AnimatorParameterType::Float);
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(name, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(name, AnimatorParameterType::Int));
}
void Animator::SetTrigger(std::string_view name) {
    Write(name, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    Write(name, AnimatorParameterType::Trigger, 0.0f);
}
// Reading does not consume the trigger; it stays set after this call.
bool Animator::GetTrigger(std::string_view name) const {
    return Read(name, AnimatorParameterType::Trigger) != 0.0f;
}

// Tells a missing parameter from one holding zero, which the getters cannot do.
std::optional<AnimatorParameterType> Animator::ParameterType(std::string_view name) const {
    const Parameter* existing = Find(name);
    if (existing == nullptr) return std::nullopt;
    return existing->type;
}

// Layer names are unique: adding an existing one returns its index and keeps its weight. The first
// new layer gets index 1.
int Animator::AddLayer(std::string name) {
    const int existing = GetLayerIndex(name);
    if (existing >= 0) return existing;
    layers_.push_back(Layer{std::move(name), 0.0f});
    return layerCount() - 1;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The view points into the stored layer, so do not hold it across AddLayer, which may move the
// layers.
std::string_view Animator::GetLayerName(int index) const {
    if (index < 0 || index >= layerCount()) return {};
    return layers_[static_cast<size_t>(index)].name;
}

void Animator::SetLayerWeight(int index, float weight) {
    if (index < 0 || index >= layerCount()) {
        Debug::LogWarningf("{} No layer at index {} ({} layers)", Tag(), index, layerCount());
        return;
    }
    // std::clamp would let NaN through, since its comparisons are all false. Infinities are
    // refused too, not clamped.
    if (!std::isfinite(weight)) {
        Debug::LogWarningf("{} Layer weight {} refused: it must be a finite number", Tag(), weight);
        return;
    }
    // Finite values outside the range are pulled in without a warning: 1.5 becomes 1 and -0.2
    // becomes 0.
    layers_[static_cast<size_t>(index)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetLayerWeight(std::string_view name, float weight) {
    const int index = GetLayerIndex(name);
    if (index < 0) {
        Debug::LogWarningf("{} No layer named '{}'", Tag(), name);
        return;
    }
    SetLayerWeight(index, weight);
}

float Animator::GetLayerWeight(int index) const {
    if (index < 0 || index >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(index)].weight;
}

float Animator::GetLayerWeight(std::string_view name) const {
    // An unknown name yields index -1, which the index overload answers with 0.
    return GetLayerWeight(GetLayerIndex(name));
}

}  // namespace Engine
