// What the scheduler keeps for one running routine: its root frame, the innermost suspended frame, the
// host, and the wait it is in.
#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Engine {

class Component;
class GameObject;

struct RoutineRecord {
    Routine root;
    std::coroutine_handle<> current;
    Component* host = nullptr;
    ObjectId hostId;
    GameObject* hostObject = nullptr;
    ObjectId hostObjectId;
    uint32_t generation = 0;

    WaitKind wait = WaitKind::None;
    int64_t suspendedFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    RoutineHandle awaited;

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace Engine
