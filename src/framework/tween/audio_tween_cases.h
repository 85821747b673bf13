// Cases and factories for audio sources: the volume.
// Each factory: target, value, then duration, delay, unscaled and update method; the started case is
// returned, and a null target is refused with an error and an inert handle.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class AudioTweenCases {
public:
    class Volume final : public TweenCaseFunction<Volume, Engine::AudioSource, float> {
    public:
        static float Read(const Engine::AudioSource& t) { return t.volume(); }
        static void Write(Engine::AudioSource& t, float v) { t.SetVolume(v); }
    };
    static TweenCaseHandle VolumeTo(Engine::AudioSource* target, float volume, float duration,
                                    float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
