// The authored movement modes, in assets/content/movement_modes.json:
//   {"movementModes": [{"movementModeType": "Classic", "forwardSpeed": {"enabled": true, "value": 8},
//                       "obstaclesMovementSpeed": {"enabled": false, "value": 0}}, ...]}
// Reading it checks that both movement mode types have an entry: a level of a type without one could
// not be played.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "gameplay/content/movement_mode_data.h"

namespace Virelo {

class MovementModeDatabase {
public:
    std::vector<MovementModeData> movementModes;

    // The entry at index, or null outside the list.
    const MovementModeData* GetByIndex(int index) const;
    // The first entry of the type, or null.
    const MovementModeData* GetByType(MovementModeType type) const;

    // Throws a ContentError naming the file and path of a bad record or of the list lacking a type.
    static std::shared_ptr<MovementModeDatabase> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<MovementModeDatabase> Load(
        std::string_view relativePath = "content/movement_modes.json");
};

}  // namespace Virelo
