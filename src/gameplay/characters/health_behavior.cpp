/*
 * Turns the health bar to the camera on every update.
 */
#include "gameplay/characters/health_behavior.h"

namespace Virelo {

void HealthBehavior::Update() {
    if (HealthbarBehaviour* bar = healthbar.Get()) bar->FaceCamera();
}

}  // namespace Virelo
