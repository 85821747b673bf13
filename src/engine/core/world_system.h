// A system of a module above core that the world drives through the frame without knowing its type (the
// physics world is one). The world owns one of each kind, made the first time something asks for it, and
// calls it at fixed points of the frame; a world nobody asked for a system has none, and runs without it.
// Made on first use rather than registered at start-up, so every world (the game's, a test's, a
// benchmark's) gets the systems its objects use with no wiring, and core names none of them.
#pragma once

#include <cstddef>

namespace Engine {

class WorldSystem {
public:
    WorldSystem() = default;
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    // After each fixed step's FixedUpdate pass.
    virtual void AfterFixedUpdate() {}
    // Whenever objects or components were torn down (each teardown, the end of the frame): what is owed
    // for them is delivered while the other side still exists.
    virtual void FlushPendingEvents() {}

    // A process-wide index per system kind, given out in order of first use.
    static size_t NewKind();
};

}  // namespace Engine
