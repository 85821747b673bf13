// The looping music on a scene object's audio source, following the Music volume. One music source is
// current at a time: activating another stops the old one at once and fades the new one in.
//
// Init may be called more than once (the component activates itself when authored to, and the game's own
// set-up calls it again): only the first call takes the source and its volume, so the base volume is never
// re-read from a volume the Music channel has already scaled.
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "framework/audio/audio_type.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class MusicSource : public Engine::Component {
    ENGINE_COMPONENT(MusicSource, "Virelo.MusicSource")
public:
    static constexpr float kActivationFadeSeconds = 0.3f;

    bool activateAutomatically = false;

    MusicSource() = default;
    // For code that builds the object: the flag must be known when the component wakes.
    explicit MusicSource(bool activateAutomatically) : activateAutomatically(activateAutomatically) {}

    void Init();
    void Activate();
    TweenCaseHandle FadeVolume(float target, float duration, float delay = 0.0f,
                               std::function<void()> callback = {});
    void SetFadeVolume(float factor);
    void HandleVolumeChanged(AudioType type, float volume);

    bool IsActive() const;
    Engine::AudioSource* AudioSource() const { return source_.Get(); }
    float BaseVolume() const { return baseVolume_; }

    static MusicSource* Current();
    // The default source (nothing sets it unless the game does) becomes current if it is not.
    static void ActivateDefault();
    static void SetDefault(MusicSource* source);

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    void Silence();

    Engine::Ref<Engine::AudioSource> source_;
    float baseVolume_ = 1.0f;
    bool initialised_ = false;
    TweenCaseHandle fadeTween_;
    Engine::Subscription volumeListener_;
};

}  // namespace Virelo
