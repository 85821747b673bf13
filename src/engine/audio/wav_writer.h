// Writes a clip as a 16-bit PCM WAV file (float clips are converted), for generated sound effects and for
// tests. The file is written whole or not at all: a failure leaves no partial file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/platform_result.h"

namespace Engine {

class AudioClip;

class WavWriter {
public:
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    static PlatformResult Write(const std::filesystem::path& file, const AudioClip& clip);
};

}  // namespace Engine
