// Shape checks shared by both factories; the id counter is atomic since clips may be loaded off the main
// thread.
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

// Counting starts at 1, so no clip gets the id 0.
std::atomic<uint64_t> nextClipId{1};

// Returns an empty string for a valid shape. The channel check must come first, because the last
// check takes a remainder by the channel count and zero would be undefined. Seven stereo samples
// are refused (7 % 2 is 1), while no samples at all pass and make an empty clip.
std::string ShapeError(const std::string& name, int channels, int sampleRate, size_t sampleCount) {
    if (channels != 1 && channels != 2)
        return fmt::format("{}: {} channels; only mono and stereo clips are supported", name, channels);
    if (sampleRate <= 0) return fmt::format("{}: sample rate {} is not positive", name, sampleRate);
    if (sampleCount % static_cast<size_t>(channels) != 0)
        return fmt::format("{}: {} samples do not make whole frames of {} channels", name, sampleCount,
                           channels);
    return {};
}

}  // namespace

// Checks nothing and leaves both sample vectors empty. It is public so that std::make_shared can
// reach it; make clips through the factories, since samples() and length() divide by values that
// ShapeError has vetted.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, AudioSampleFormat format)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      format_(format),
      id_(nextClipId++) {}

AudioClipResult AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                     std::vector<float> samples) {
    // The check only borrows the name, which must stay intact for the error message; it is moved
    // into the clip after the check has passed.
    std::string error = ShapeError(name, channels, sampleRate, samples.size());
    if (!error.empty()) return AudioClipResult::Failure(std::move(error));
    auto clip =
        std::make_shared<AudioClip>(std::move(name), channels, sampleRate, AudioSampleFormat::Float32);
    clip->floatSamples_ = std::move(samples);
    return AudioClipResult::Success(std::move(clip));
}

AudioClipResult AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                     std::vector<int16_t> samples) {
    std::string error = ShapeError(name, channels, sampleRate, samples.size());
    if (!error.empty()) return AudioClipResult::Failure(std::move(error));
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, sampleRate, AudioSampleFormat::Pcm16);
    clip->pcmSamples_ = std::move(samples);
    return AudioClipResult::Success(std::move(clip));
}

int64_t AudioClip::samples() const {
    const size_t count = format_ == AudioSampleFormat::Float32 ? floatSamples_.size() : pcmSamples_.size();
    return static_cast<int64_t>(count / static_cast<size_t>(channels_));
}

double AudioClip::length() const {
    // The cast to double keeps the fraction: 66150 stereo samples are 33075 frames, which at 44100
    // Hz last 0.75 seconds.
    return static_cast<double>(samples()) / sampleRate_;
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    if (format_ == AudioSampleFormat::Pcm16) return pcmSamples_;
    std::vector<int16_t> converted(floatSamples_.size());
    std::transform(floatSamples_.begin(), floatSamples_.end(), converted.begin(), [](float s) {
        // NaN would be undefined in the conversion; treat it as silence.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both signs symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16383.5, which lround takes to 16384. The clamp above keeps the result within 16
        // bits.
        return static_cast<int16_t>(std::lround(clamped * 32767.0f));
    });
    return converted;
}

}  // namespace Engine
