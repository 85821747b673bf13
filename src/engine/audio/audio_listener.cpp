// The enabled listeners are kept in enabling order in a small static vector; the front is in charge.
// OnDisable runs before any teardown, so the vector never holds a destroyed listener.
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {

// The pointers do not own their listeners, so each listener has to take itself out of the list.
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}

}  // namespace

AudioListener* AudioListener::Active() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

float AudioListener::volume() {
    return MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    // Tested before the clamp because std::clamp would hand a NaN straight back: every comparison
    // with it is false.
    if (std::isnan(volume)) {
        Debug::LogWarning("[AudioListener] volume NaN refused");
        return;
    }
    MasterVolume() = std::clamp(volume, 0.0f, 1.0f);
    // Sent at once, so a change takes effect even with no listener enabled to send it from
    // LateUpdate.
    AudioBackend::Current().SetMasterVolume(MasterVolume());
}

AudioListener::~AudioListener() {
    auto& listeners = Enabled();
    // Finds nothing to erase when OnDisable has already removed this listener.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void AudioListener::OnEnable() {
    auto& listeners = Enabled();
    listeners.push_back(this);
    // True only if the list was empty before; a listener that is disabled and enabled again
    // rejoins at the back.
    if (listeners.front() == this) {
        SendPose();
        return;
    }
    if (warnedSecond_) return;
    warnedSecond_ = true;
    Debug::LogWarningf("{} '{}': another audio listener ('{}') is already in charge; this one is ignored",
                       Tag(), name(), listeners.front()->name());
}

void AudioListener::OnDisable() {
    auto& listeners = Enabled();
    // Read before the erase, which changes the front. With A and B enabled in that order,
    // disabling A makes B send its pose at once, while disabling B sends nothing.
    const bool wasActive = !listeners.empty() && listeners.front() == this;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
    if (wasActive && !listeners.empty()) listeners.front()->SendPose();
}

void AudioListener::LateUpdate() {
    if (Active() == this) SendPose();
}

void AudioListener::SendPose() const {
    const Transform* t = transform();
    AudioBackend::Current().SetListener({t->position(), t->forward(), t->up()});
    // Sent along with each pose, so a newly installed backend gets the current volume by the
    // active listener's next LateUpdate.
    AudioBackend::Current().SetMasterVolume(MasterVolume());
}

}  // namespace Engine
