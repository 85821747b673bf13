// Named snapshots of the save, an authoring aid of the level tools. The game asks for one when a level
// starts; at run time nothing is recorded.
#pragma once

#include <string_view>

namespace Virelo {

class SavePresets {
public:
    static void CreatePreset(std::string_view /*presetName*/, std::string_view /*folder*/,
                             std::string_view /*id*/) {}
};

}  // namespace Virelo
