// A playing sound with its channel and an end callback, kept for code that wants to follow one sound.
// Nothing creates it yet.
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "framework/audio/audio_type.h"

namespace Virelo {

struct AudioCase {
    Engine::Ref<Engine::AudioSource> source;
    AudioType type = AudioType::Sound;
    std::function<void()> onAudioEnded;
};

}  // namespace Virelo
