// Reads an authored channel: "Music" or "Sound".
#pragma once

#include "engine/content/content_reader.h"
#include "framework/audio/audio_type.h"

namespace Virelo {

AudioType ReadAudioType(const Engine::ContentReader& node);

}  // namespace Virelo
