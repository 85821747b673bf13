// How a generated stat gate gets its operation and value.
#pragma once

#include "framework/utils/duo_float.h"
#include "gameplay/content/content_enums.h"

namespace Virelo::LevelEditor {

struct GateGenerationSettings {
    OperationType operationType = OperationType::Plus;
    DuoFloat valueRange;
    int decimalPlacesAfterRounding = 0;
    bool updateOnHit = false;
    float step = 0.0f;
};

}  // namespace Virelo::LevelEditor
