// The registration record of a cloud kind built in code: its name, the template its icons are copied from,
// the spread radius and the two sounds. The icon form makes the template itself: a UI image of the sprite at
// the given size, registered in the template library under IconTemplateName(name). Templates stay in the
// library for the life of the process, so a later scene that registers the kind again reuses it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Virelo {

class FloatingCloudSettings {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    static constexpr float kDefaultRadius = 200.0f;

    FloatingCloudSettings(std::string name, std::string prefab);
    // Registers the icon template when no template has that name yet.
    FloatingCloudSettings(std::string name, const std::string& icon, float width, float height);

    // "{name} Cloud Icon"
    static std::string IconTemplateName(const std::string& name);

    FloatingCloudSettings& SetAudioClips(Clip appear, Clip collect);
    FloatingCloudSettings& SetRadius(float value);

    const std::string& Name() const { return name_; }
    const std::string& Prefab() const { return prefab_; }
    float Radius() const { return radius_; }
    const Clip& AppearAudioClip() const { return appearAudioClip_; }
    const Clip& CollectAudioClip() const { return collectAudioClip_; }

private:
    std::string name_;
    std::string prefab_;
    float radius_ = kDefaultRadius;
    Clip appearAudioClip_;
    Clip collectAudioClip_;
};

}  // namespace Virelo
