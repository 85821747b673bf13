// A booster that can ride on the obstacle it was placed on, moving and falling with it.
#pragma once

namespace Engine {
class GameObject;
}

namespace Virelo {

class IObstacleRider {
public:
    virtual ~IObstacleRider() = default;
    virtual void AttachToObstacle(Engine::GameObject* obstacle) = 0;
};

}  // namespace Virelo
