// Until the movement manager drives the squad, this holds it at the level's spawn point every frame of a
// run, as the movement manager will, so the squad stands where the camera looks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Virelo {

class PlayerBehavior;

class SpawnPointMover : public Engine::Component {
    ENGINE_COMPONENT(SpawnPointMover, "Virelo.SpawnPointMover")
public:
    Engine::Ref<PlayerBehavior> squad;

    void Update() override;
};

}  // namespace Virelo
