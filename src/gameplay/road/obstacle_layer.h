// The engine's layer number of the "Obstacle" layer, looked up once it exists.
#pragma once

namespace Virelo {

class ObstacleLayer {
public:
    // -1 while the world has no layer of that name.
    static int Index();
    static void ResetStatics();
};

}  // namespace Virelo
