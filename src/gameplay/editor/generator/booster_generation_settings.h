// How a generated stat booster gets its operation and value.
#pragma once

#include "framework/value_pairs/duo_float.h"
#include "gameplay/content/content_enums.h"

namespace Virelo::LevelEditor {

struct BoosterGenerationSettings {
    OperationType operationType = OperationType::Plus;
    DuoFloat valueRange;
    int decimalPlacesAfterRounding = 0;
};

}  // namespace Virelo::LevelEditor
