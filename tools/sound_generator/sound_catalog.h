// The game's sound effects, as recipes: short, bright sounds that read well on small speakers.
#pragma once

#include <vector>

#include "sound_recipe.h"

namespace SoundGenerator {

class SoundCatalog {
public:
    static std::vector<SoundRecipe> All();
};

}  // namespace SoundGenerator
