/*
 * Turns a recipe into samples by adding its layers one after another into a shared buffer, then
 * scaling the whole. For each sample, AddLayer multiplies the layer's amplitude, the envelope
 * level and the oscillator value. Phase and noise state live inside one AddLayer call, so layers
 * do not affect each other and their order does not matter beyond rounding.
 */
#include "synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SoundGenerator {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kPeak = 0.9f;

// Envelope level at time t into a layer of the given length.
float Level(const Envelope& e, float t, float length) {
    // A release longer than the layer starts at once and from a lower level: 0.08 s on a 0.05 s
    // layer begins at 0.625 of the envelope.
    const float releaseStart = std::max(length - e.release, 0.0f);
    float level = e.sustain;
    // The strict comparisons also keep a zero attack or decay from being divided by, since its
    // branch is then never entered.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    }
    if (t >= releaseStart && e.release > 0.0f) level *= std::max(0.0f, (length - t) / e.release);
    return level;
}

// Expects a phase in [0, 1). The triangle climbs from -1 at 0 to 1 at 0.5 and falls back. Noise
// ignores the phase and advances the caller's state, which must not be 0, as xorshift would stay
// there.
float Oscillator(Waveform waveform, double phase, uint32_t& noiseState) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Noise:
            noiseState ^= noiseState << 13;
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

}  // namespace

void Synthesizer::AddLayer(const Layer& layer, std::vector<float>& mix) const {
    const auto first = static_cast<size_t>(layer.start * static_cast<float>(sampleRate_));
    const auto count = static_cast<size_t>(layer.duration * static_cast<float>(sampleRate_));
    // The buffer only grows, so layers may come in any order, and gaps between them stay silent.
    if (mix.size() < first + count) mix.resize(first + count, 0.0f);
    uint32_t noiseState = 0x9E3779B9u;
    double phase = 0.0;
    const double ratio = static_cast<double>(layer.endHertz) / layer.startHertz;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // Equal times give equal pitch ratios: from 900 to 220 Hz the midpoint is about 445 Hz,
        // not 560.
        const double hertz = layer.startHertz * std::pow(ratio, progress);
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate_);
        mix[first + i] += layer.amplitude * Level(layer.envelope, t, layer.duration) *
                          Oscillator(layer.waveform, phase, noiseState);
        phase += hertz / sampleRate_;
        // Dropping whole cycles keeps the phase in the range the square and triangle tests rely
        // on.
        phase -= std::floor(phase);
    }
}

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe) const {
    std::vector<float> mix;
    for (const Layer& layer : recipe.layers)
        AddLayer(layer, mix);
    float peak = 0.0f;
    for (const float s : mix)
        peak = std::max(peak, std::abs(s));
    // An empty or all-zero mix is returned unscaled, which avoids dividing by 0.
    if (peak > 0.0f) {
        for (float& s : mix)
            s *= kPeak / peak;
    }
    return mix;
}

}  // namespace SoundGenerator
