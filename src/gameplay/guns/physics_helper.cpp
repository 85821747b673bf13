/*
 * Looks the layer number up once, serves it from a function-local static, and puts that back to -1
 * through a startup hook at the earliest stage.
 */
#include "gameplay/guns/physics_helper.h"

#include "engine/core/startup_stages.h"
#include "engine/physics/layer_mask.h"

namespace Virelo {

namespace {
int& Cached() {
    static int layer = -1;
    return layer;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "PhysicsHelper.ResetStatics",
                                                   [] { PhysicsHelper::ResetStatics(); });
}  // namespace

int PhysicsHelper::ObstacleLayer() {
    // A negative result is not kept as an answer: the next call looks again.
    if (Cached() < 0) Cached() = Engine::LayerMask::NameToLayer("Obstacle");
    return Cached();
}

void PhysicsHelper::ResetStatics() {
    Cached() = -1;
}

}  // namespace Virelo
