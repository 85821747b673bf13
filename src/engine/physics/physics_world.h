// TEMPORARY stand-in until the trigger physics lands.
#pragma once
namespace Engine {
class PhysicsWorld {
public:
    void Step() {}
    void FlushPendingEvents() {}
};
}  // namespace Engine
