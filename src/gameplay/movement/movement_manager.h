// Owns the level's movement mode and the registry of road movers. Every mover registers itself at init
// and leaves at clear; joining, it is set moving or still by the current mode's obstacle speed.
// The registry is static so that movers can reach it without a scene lookup. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace Virelo {

class MovementMode;
class OppositeMover;

class MovementManager : public Engine::Component {
    ENGINE_COMPONENT(MovementManager, "Virelo.MovementManager")
public:
    static MovementMode* CurrentMode();
    static void SetCurrentMode(std::unique_ptr<MovementMode> mode);

    // Added once; the current mode then sets it moving or still.
    static void RegisterMover(OppositeMover* mover);
    static void UnregisterMover(OppositeMover* mover);
    static const std::vector<OppositeMover*>& Movers();
    // Every registered mover still and the squad idle: the road stops where it is.
    static void StopAll();

    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace Virelo
