// A block with health on the road that the squad shoots or rams. When it is destroyed it tells the squad's
// target detector and the boosters riding on it through OnObstacleDestroyed.
#pragma once

#include "engine/event/event.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

class ObstacleBehavior : public OppositeMover {
    ENGINE_COMPONENT(ObstacleBehavior, "Virelo.ObstacleBehavior")
public:
    // Raised with the obstacle as it is destroyed.
    static Engine::Event<ObstacleBehavior*>& OnObstacleDestroyed();

    const ObstacleLevelData& Data() const { return data_; }
    float BoosterHeight() const { return data_.boosterHeight; }

protected:
    ObstacleLevelData data_;
};

}  // namespace Virelo
