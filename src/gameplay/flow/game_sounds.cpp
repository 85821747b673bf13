/*
 * Resolves the member pointer against the current clip set at play time, so callers need not hold
 * the set.
 */
#include "gameplay/flow/game_sounds.h"

#include "framework/audio/audio_controller.h"

namespace Virelo {

void PlayGameSound(GameClip clip) {
    const AudioClips* clips = AudioController::AudioClips();
    if (clips == nullptr) return;
    AudioController::PlaySound(clips->*clip, 1.0f, 1.0f);
}

}  // namespace Virelo
