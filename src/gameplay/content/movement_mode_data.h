// The settings of one movement mode: how fast the squad runs forward and how fast road objects come
// toward it, each with an on/off flag.
#pragma once

#include "engine/content/content_reader.h"
#include "framework/toggles/toggle_type.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

class MovementModeData {
public:
    MovementModeType movementModeType = MovementModeType::Classic;
    FloatToggle forwardSpeed;            // world units per second
    FloatToggle obstaclesMovementSpeed;  // given to every road mover

    MovementModeType Type() const { return movementModeType; }
    float ForwardSpeed() const { return forwardSpeed.Value(); }
    bool ForwardSpeedEnabled() const { return forwardSpeed.Enabled(); }
    bool ObstaclesSpeedEnabled() const { return obstaclesMovementSpeed.Enabled(); }
    float ObstaclesSpeed() const { return obstaclesMovementSpeed.Value(); }

    // Each speed is {"enabled": bool, "value": number}; a negative speed is a content error.
    static MovementModeData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
