/*
 * Moves the squad along +z by speed times frame time, leaving x to the drag.
 */
#include "gameplay/movement/classic_movement_mode.h"

#include "engine/time/time.h"

namespace Virelo {

void ClassicMovementMode::Advance() {
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};
    SetPosition(Position() + forward * Data().ForwardSpeed() * Engine::Time::DeltaTime());
}

}  // namespace Virelo
