#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {

Engine::Event<ObstacleBehavior*>& ObstacleBehavior::OnObstacleDestroyed() {
    static Engine::Event<ObstacleBehavior*> event;
    return event;
}

}  // namespace Virelo
