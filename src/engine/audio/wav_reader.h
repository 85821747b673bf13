// Reads 16-bit PCM WAV files (mono or stereo, plain PCM or the extensible header with a PCM sub-format)
// into clips. Anything else, and any damaged or truncated file, gives a failed result whose error names
// the file and says what is wrong; nothing here throws or reads past the bytes it was given.
// Layout: "RIFF" size "WAVE", then chunks of (4-byte id, 32-bit little-endian size, data, pad byte when
// the size is odd). "fmt " must come before "data"; other chunks (LIST, fact, ...) are skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip_result.h"

namespace Engine {

class WavReader {
public:
    // The clip is named after the file's stem ("sounds/hit.wav" gives "hit").
    static AudioClipResult Load(const std::filesystem::path& file);
    // `source` names the bytes in error texts.
    static AudioClipResult Parse(const std::string& source, std::string clipName,
                                 std::span<const uint8_t> bytes);
};

}  // namespace Engine
