// Renders a recipe into mono float samples. Each layer's oscillator integrates its phase sample by sample,
// so pitch sweeps stay continuous; noise comes from a fixed-seed xorshift generator, so every build makes
// the same files. The mix is scaled so its peak is 0.9, leaving headroom for the game's volume controls.
#pragma once

#include <vector>

#include "sound_recipe.h"

namespace SoundGenerator {

class Synthesizer {
public:
    explicit Synthesizer(int sampleRate) : sampleRate_(sampleRate) {}

    std::vector<float> Render(const SoundRecipe& recipe) const;

private:
    void AddLayer(const Layer& layer, std::vector<float>& mix) const;

    int sampleRate_;
};

}  // namespace SoundGenerator
