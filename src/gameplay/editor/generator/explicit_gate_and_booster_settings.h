// One option of a gate or booster that gives a named character or weapon.
#pragma once

#include <string>

namespace Virelo::LevelEditor {

struct ExplicitGateAndBoosterSettings {
    std::string explicitID;
    int explicitAmount = 1;
};

}  // namespace Virelo::LevelEditor
