// Layers and the collision matrix are authored content (assets/physics.json).
#pragma once

namespace Engine {
class World;
}

namespace Virelo {

// A missing or bad file throws a ContentError naming the file and the JSON path of the fault.
void ApplyPhysicsContent(Engine::World& world);

}  // namespace Virelo
