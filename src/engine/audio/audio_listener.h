// The ears of the scene: the active listener's transform is where sounds are heard from and which way is
// forward. One listener is in charge at a time, the first to be enabled; another one enabled while it is
// in charge logs a warning (once per listener) and is ignored until the first is disabled or destroyed,
// when the next in enabling order takes over. The pose reaches the backend on becoming active and every
// LateUpdate after. The master volume scales every sound, listener or not.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener, "Engine.AudioListener")
public:
    // The listener in charge, or null.
    static AudioListener* Active();
    static float volume();
    // Clamped to 0..1; NaN refused with a warning.
    static void SetVolume(float volume);

    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SendPose() const;

    bool warnedSecond_ = false;
};

}  // namespace Engine
