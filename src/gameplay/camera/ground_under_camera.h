// Keeps its object under the main camera, at a fixed ground height, once every camera has taken its pose
// for the frame: a flat strip on the object, reaching the camera's far plane every way, then lies under
// all the camera sees, in any movement mode, behind the squad as well as ahead of it. The road pieces and
// the bonus floor lie a little above it.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class GroundUnderCamera : public Engine::Component {
    ENGINE_COMPONENT(GroundUnderCamera, "Virelo.GroundUnderCamera")
    // After the camera controller's copy (1000), so the position it follows is this frame's.
    ENGINE_EXECUTION_ORDER(1100)
public:
    static constexpr float kHeight = -0.02f;

    void LateUpdate() override;
};

}  // namespace Virelo
