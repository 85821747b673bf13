/*
 * Moves the object to its level record's position on Init and deactivates it on Clear.
 */
#include "app/placed_shape.h"

#include "engine/core/game_object.h"
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

void PlacedShape::Init(const AbstractLevelData& data) {
    gameObject()->transform()->SetPosition(data.position);
}

void PlacedShape::Clear() {
    gameObject()->SetActive(false);
}

}  // namespace Virelo
