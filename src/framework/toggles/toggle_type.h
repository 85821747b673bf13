// A setting with an on/off flag: GetValue gives the value when enabled and the caller's fallback when
// not. The concrete toggles below are the authored kinds; each is a ToggleType of one value type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"

namespace Virelo {

template <typename T>
class ToggleType {
public:
    ToggleType() = default;
    ToggleType(bool enabled, T value) : enabled_(enabled), value_(std::move(value)) {}

    bool Enabled() const { return enabled_; }
    // The value whatever the flag.
    const T& Value() const { return value_; }
    T GetValue(T fallback) const { return enabled_ ? value_ : std::move(fallback); }

private:
    bool enabled_ = false;
    T value_{};
};

class BoolToggle : public ToggleType<bool> {
public:
    using ToggleType::ToggleType;
};

class IntToggle : public ToggleType<int> {
public:
    using ToggleType::ToggleType;
};

class LongToggle : public ToggleType<int64_t> {
public:
    using ToggleType::ToggleType;
};

class FloatToggle : public ToggleType<float> {
public:
    using ToggleType::ToggleType;
};

class DoubleToggle : public ToggleType<double> {
public:
    using ToggleType::ToggleType;
};

class StringToggle : public ToggleType<std::string> {
public:
    using ToggleType::ToggleType;
};

// Object templates are known by name (the template library instantiates them).
class ObjectToggle : public ToggleType<std::string> {
public:
    using ToggleType::ToggleType;
};

class AudioClipToggle : public ToggleType<std::shared_ptr<const Engine::AudioClip>> {
public:
    using ToggleType::ToggleType;
};

class Vector3Toggle : public ToggleType<glm::vec3> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Virelo
