// Plays one of the game's named sounds at volume 1 and pitch 1. Before the sound service has its clips
// nothing plays, so headless set-ups without sounds keep working.
#pragma once

#include "framework/audio/audio_clips.h"

namespace Virelo {

using GameClip = AudioClips::Clip AudioClips::*;

void PlayGameSound(GameClip clip);

}  // namespace Virelo
