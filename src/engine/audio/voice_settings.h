// Everything a backend needs to render one playing sound, as the owning AudioSource last set it. The
// position is in world coordinates (left-handed, Y up); the custom curve is shared so a backend may keep
// the settings between calls.
#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/audio_rolloff_mode.h"

namespace Engine {

class AnimationCurve;

struct VoiceSettings {
    float volume = 1.0f;  // 0..1, before distance attenuation
    float pitch = 1.0f;   // > 0; playback speed
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 = 2D (no position, no attenuation), 1 = fully 3D
    glm::vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;  // degrees
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::shared_ptr<const AnimationCurve> customCurve;
};

}  // namespace Engine
