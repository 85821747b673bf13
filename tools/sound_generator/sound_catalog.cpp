// Each recipe is a handful of layers: a tonal body (sine, square, triangle) for pitch and character, and
// noise for the attack of impacts and shots. Jingles are note sequences: one layer per note.
#include "sound_catalog.h"

namespace SoundGenerator {
namespace {

// Both ends of the sweep get the same pitch, so the tone holds steady. The release is 40% of the
// duration: a 0.2 s note starts to fade at 0.12 s. Below 0.075 s the fade would begin before the
// attack and decay (0.045 s together) are over.
Layer Note(float start, float duration, float hertz, Waveform waveform = Waveform::Triangle,
           float amplitude = 0.5f) {
    return {waveform, start, duration, hertz, hertz, amplitude, {0.005f, 0.04f, 0.6f, duration * 0.4f}};
}

// Starts at 0, so the sweeps of one recipe sound together. AddLayer divides by the start pitch, so
// it must not be 0 even for noise, which ignores pitch; the noise layers pass 1 for both ends.
Layer Sweep(Waveform waveform, float duration, float fromHertz, float toHertz, float amplitude,
            Envelope envelope) {
    return {waveform, 0.0f, duration, fromHertz, toHertz, amplitude, envelope};
}

// The game scene's music: a calm arpeggio over two chords, four seconds that loop end to start.
std::vector<Layer> MusicLoop() {
    constexpr float kStep = 0.25f;
    const float arpeggio[] = {220.0f,  261.63f, 329.63f, 392.0f,  329.63f, 261.63f, 220.0f,  164.81f,
                              174.61f, 220.0f,  261.63f, 349.23f, 261.63f, 220.0f,  174.61f, 196.0f};
    std::vector<Layer> layers;
    float start = 0.0f;
    for (const float hertz : arpeggio) {
        // Each note fills 0.225 s of its 0.25 s step, so it has faded to 0 before the next one
        // begins and the notes never add up.
        layers.push_back(Note(start, kStep * 0.9f, hertz, Waveform::Triangle, 0.25f));
        start += kStep;
    }
    return layers;
}

}  // namespace

// Amplitudes only set the balance between the layers of one recipe, because Render scales the
// finished mix to a fixed peak: halving all of them gives the same sound. The name becomes the
// file name, so two recipes must not share one.
std::vector<SoundRecipe> SoundCatalog::All() {
    const Envelope snap{0.001f, 0.02f, 0.2f, 0.02f};
    // On the 0.1 s noise of "hit" the 0.08 s release starts at 0.02 s, while the decay still runs
    // until 0.051 s; Level multiplies the two, which makes the fall steeper.
    const Envelope punch{0.001f, 0.05f, 0.3f, 0.08f};
    return {
        {"button_click", {Sweep(Waveform::Square, 0.04f, 1800.0f, 1200.0f, 0.3f, snap)}},
        {"shot",
         {Sweep(Waveform::Square, 0.12f, 900.0f, 220.0f, 0.35f, punch),
          Sweep(Waveform::Noise, 0.05f, 1.0f, 1.0f, 0.2f, snap)}},
        {"hit",
         {Sweep(Waveform::Noise, 0.1f, 1.0f, 1.0f, 0.5f, punch),
          Sweep(Waveform::Sine, 0.15f, 180.0f, 60.0f, 0.6f, punch)}},
        {"gate", {Sweep(Waveform::Sine, 0.25f, 500.0f, 1000.0f, 0.5f, {0.01f, 0.05f, 0.7f, 0.1f})}},
        {"obstacle_destroyed",
         {Sweep(Waveform::Noise, 0.3f, 1.0f, 1.0f, 0.5f, {0.001f, 0.08f, 0.4f, 0.15f}),
          Sweep(Waveform::Square, 0.25f, 300.0f, 70.0f, 0.35f, punch)}},
        {"buff", {Note(0.0f, 0.1f, 659.25f), Note(0.08f, 0.1f, 880.0f), Note(0.16f, 0.18f, 1318.5f)}},
        {"debuff", {Note(0.0f, 0.1f, 440.0f), Note(0.08f, 0.1f, 349.23f), Note(0.16f, 0.22f, 233.08f)}},
        {"heal", {Sweep(Waveform::Sine, 0.35f, 600.0f, 1200.0f, 0.5f, {0.03f, 0.1f, 0.7f, 0.15f})}},
        {"scream_low", {Sweep(Waveform::Triangle, 0.4f, 520.0f, 180.0f, 0.5f, {0.02f, 0.1f, 0.7f, 0.15f})}},
        {"scream_high", {Sweep(Waveform::Triangle, 0.35f, 820.0f, 300.0f, 0.5f, {0.02f, 0.1f, 0.7f, 0.12f})}},
        {"reward",
         {Note(0.0f, 0.08f, 1046.5f, Waveform::Square, 0.3f),
          Note(0.07f, 0.2f, 1568.0f, Waveform::Square, 0.3f)}},
        {"win",
         {Note(0.0f, 0.15f, 523.25f), Note(0.13f, 0.15f, 659.25f), Note(0.26f, 0.15f, 783.99f),
          Note(0.39f, 0.4f, 1046.5f)}},
        {"lose",
         {Note(0.0f, 0.2f, 392.0f), Note(0.18f, 0.2f, 349.23f), Note(0.36f, 0.2f, 311.13f),
          Note(0.54f, 0.5f, 261.63f)}},
        {"music_loop", MusicLoop()},
    };
}

}  // namespace SoundGenerator
