// The runner component: it hosts the routines of code that has no scene object of its own (the loader
// among them) and runs the program's delayed calls. It lives on the start-up object, made there by its
// init module, so what it hosts survives scene loads. Without a runner nothing can be started: routines
// and delayed calls asked for then are dropped with a warning.
// This first form hosts routines and delayed calls only; value animations join it later.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace Virelo {

class Tween : public Engine::Component {
    ENGINE_COMPONENT(Tween, "Virelo.Tween")
public:
    // Adds the runner to host; a second runner gives way to the first.
    static void Init(Engine::GameObject* host);
    static bool IsRunning();

    // Starts a routine on the runner; an invalid handle without one.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static void StopRoutine(Engine::RoutineHandle handle);
    // Calls back once delay seconds have passed: scaled time (which stands still at time scale 0), or
    // real time when unscaled.
    static Engine::RoutineHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    void OnDestroy() override;

    static void ResetStatics();

private:
    static Engine::Routine Delay(float delay, bool unscaled, std::function<void()> callback);
};

}  // namespace Virelo
