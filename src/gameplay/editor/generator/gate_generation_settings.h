// How a generated stat gate gets its operation and value, and whether it changes as it is shot.
#pragma once

#include "gameplay/editor/generator/booster_generation_settings.h"

namespace Virelo::LevelEditor {

struct GateGenerationSettings : BoosterGenerationSettings {
    bool updateOnHit = false;
    float step = 0.0f;
};

}  // namespace Virelo::LevelEditor
