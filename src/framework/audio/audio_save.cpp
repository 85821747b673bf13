/*
 * Clears the old entries before copying the controller's live volumes, so repeated flushes keep
 * one per channel.
 */
#include "framework/audio/audio_save.h"

#include "framework/audio/audio_controller.h"

namespace Virelo {

void AudioSave::Flush() {
    volumeDatas.clear();
    for (const AudioType type : kAudioTypes)
        volumeDatas.push_back({type, AudioController::GetVolume(type)});
}

}  // namespace Virelo
