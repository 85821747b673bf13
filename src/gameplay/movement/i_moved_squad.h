// The squad as the movement drives it: set running or standing, and placed at the mode's position every
// frame of a run. The squad's component implements it; the manager holds it weakly, by that component.
#pragma once

#include <glm/vec3.hpp>

namespace Virelo {

class IMovedSquad {
public:
    virtual ~IMovedSquad() = default;
    virtual void PlaceSquad(const glm::vec3& position) = 0;
    virtual void SetMoving(bool moving) = 0;
};

}  // namespace Virelo
