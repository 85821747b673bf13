// A piece of sound held in memory: interleaved samples of one or two channels at a sample rate, stored
// either as floats in [-1, 1] or as signed 16-bit PCM, as it was made. Clips are immutable once made and
// shared between sources (std::shared_ptr); each carries a process-unique id so a backend can cache its
// upload per clip without being fooled by a reused address.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_result.h"

namespace Engine {

enum class AudioSampleFormat { Float32, Pcm16 };

class AudioClip {
public:
    // Validates the shape: 1 or 2 channels, a positive rate, whole frames.
    static AudioClipResult FromFloat(std::string name, int channels, int sampleRate,
                                     std::vector<float> samples);
    static AudioClipResult FromPcm16(std::string name, int channels, int sampleRate,
                                     std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    AudioSampleFormat format() const { return format_; }
    // Frames: one sample per channel.
    int64_t samples() const;
    // Seconds.
    double length() const;
    uint64_t id() const { return id_; }

    // The stored samples; the one not matching format() is empty.
    const std::vector<float>& floatData() const { return floatSamples_; }
    const std::vector<int16_t>& pcm16Data() const { return pcmSamples_; }
    // The samples as 16-bit PCM whatever the storage (floats are clamped and rounded).
    std::vector<int16_t> ToPcm16() const;

    AudioClip(std::string name, int channels, int sampleRate, AudioSampleFormat format);

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    AudioSampleFormat format_;
    uint64_t id_;
    std::vector<float> floatSamples_;
    std::vector<int16_t> pcmSamples_;
};

}  // namespace Engine
