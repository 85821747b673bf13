// The engine's layer number of the "Obstacle" layer, looked up once it exists.
#pragma once

namespace Virelo {

class PhysicsHelper {
public:
    // -1 while the world has no layer of that name.
    static int ObstacleLayer();
    static void ResetStatics();
};

}  // namespace Virelo
