/*
 * Remembers a layer lookup, with a negative number meaning not found yet.
 */
#include "gameplay/road/obstacle_layer.h"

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
                                                   [] { ObstacleLayer::ResetStatics(); });
}  // namespace

int ObstacleLayer::Index() {
    // A failed lookup leaves the cache negative, so the next call asks again; a found layer is
    // kept until ResetStatics.
    if (Cached() < 0) Cached() = Engine::LayerMask::NameToLayer("Obstacle");
    return Cached();
}

void ObstacleLayer::ResetStatics() {
    Cached() = -1;
}

}  // namespace Virelo
