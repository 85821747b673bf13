/*
 * Carries out a road object's fixed-step travel, using the flag and speed last stored by
 * SetMoving.
 */
#include "gameplay/movement/opposite_mover.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/movement/movement_manager.h"

namespace Virelo {

void OppositeMover::SetMoving(bool moving, float speed) {
    moving_ = moving;
    speed_ = speed;
}

void OppositeMover::Register() {
    MovementManager::RegisterMover(this);
}

void OppositeMover::Unregister() {
    MovementManager::UnregisterMover(this);
}

void OppositeMover::FixedUpdate() {
    if (GameController::IsGameActive() && moving_) {
        // The multiplier scales the stored speed afresh each step, so it never accumulates: speed
        // 10 with multiplier 1.5 moves 15 units a second along -z.
        const float speed = speedMultiplier.Enabled() ? speed_ * speedMultiplier.Value() : speed_;
        Engine::Transform* t = transform();
        t->SetPosition(t->position() + glm::vec3{0.0f, 0.0f, -speed * Engine::Time::FixedDeltaTime()});
    }
    // Called outside the condition, so a derived mover can also react when the run stops.
    AfterMoverStep();
}

// A mover destroyed while registered must not stay in the registry as a dangling entry.
void OppositeMover::OnDestroy() {
    MovementManager::UnregisterMover(this);
}

}  // namespace Virelo
