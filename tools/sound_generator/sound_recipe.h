// The description of one synthesised sound effect: layers of simple waveforms, each with its own start,
// length, pitch sweep and envelope, mixed together. Times are in seconds, frequencies in hertz.
#pragma once

#include <string>
#include <vector>

namespace SoundGenerator {

enum class Waveform { Sine, Square, Triangle, Noise };

struct Envelope {
    float attack = 0.005f;  // rise from 0 to full
    float decay = 0.05f;    // fall from full to the sustain level
    float sustain = 0.6f;   // level held until the release
    float release = 0.05f;  // fall to 0 at the end of the layer
};

struct Layer {
    Waveform waveform = Waveform::Sine;
    float start = 0.0f;
    float duration = 0.1f;
    float startHertz = 440.0f;
    float endHertz = 440.0f;  // exponential sweep from startHertz
    float amplitude = 0.5f;
    Envelope envelope;
};

struct SoundRecipe {
    std::string name;  // the file name, without ".wav"
    std::vector<Layer> layers;
};

}  // namespace SoundGenerator
