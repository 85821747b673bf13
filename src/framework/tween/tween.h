// The tween runner: one component on the start-up object (kept across loads) that steps three buckets of
// running cases, Update in the per-frame step, FixedUpdate in each fixed step and LateUpdate late in the
// frame, and the static operations the game uses: delayed calls (the program's one delay), value cases,
// waits, groups, routines hosted for code without a scene object, and pause, resume and kill of buckets.
// There is no runner until its init module runs; routines asked for before then are not started (with a
// warning), and cases cannot be started (an error; the case is returned unstarted).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "framework/tween/system_tween_cases.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/tween/tweens_holder.h"
#include "framework/tween/update_method.h"

namespace Virelo {

class TweenCaseCollection;

class Tween : public Engine::Component {
    ENGINE_COMPONENT(Tween, "Virelo.Tween")
public:
    static constexpr int kDefaultUpdateCapacity = 300;
    static constexpr int kDefaultFixedUpdateCapacity = 30;
    static constexpr int kDefaultLateUpdateCapacity = 0;

    // Makes this component the runner, keeps its object across loads and builds the three buckets.
    void Init(int updateCapacity, int fixedUpdateCapacity, int lateUpdateCapacity);
    static bool IsRunning();

    static void AddTween(TweenCase* tweenCase);
    static void RemoveTween(TweenCase* tweenCase);

    // delay <= 0 calls back at once and returns no case. `owner`, when given, must live for the call to run.
    static TweenCaseHandle DelayedCall(float delay, SimpleCallback callback, bool unscaled = false,
                                       UpdateMethod method = UpdateMethod::Update,
                                       const Engine::Object* owner = nullptr);
    static TweenCaseHandle DoFloat(float from, float to, float duration,
                                   SystemTweenCases::Float::TweenFloatCallback callback, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update,
                                   const Engine::Object* owner = nullptr);
    static TweenCaseHandle DoColor(Engine::Color from, Engine::Color to, float duration,
                                   SystemTweenCases::ColorCase::TweenColorCallback callback,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update,
                                   const Engine::Object* owner = nullptr);
    // Each step calls back with the case; the callback ends the wait with Complete.
    static TweenCaseHandle DoWaitCondition(SystemTweenCases::Condition::TweenConditionCallback callback,
                                           bool unscaled = false, UpdateMethod method = UpdateMethod::Update,
                                           const Engine::Object* owner = nullptr);
    // Calls back on the (frames + 1)-th step of its bucket (the first when frames <= 0).
    static TweenCaseHandle NextFrames(SimpleCallback callback, int frames, bool unscaled = false,
                                      UpdateMethod method = UpdateMethod::Update,
                                      const Engine::Object* owner = nullptr);
    // Completes when the operation's progress reaches 1; the callback is its first completion listener.
    static TweenCaseHandle WaitForOperation(std::shared_ptr<Engine::AsyncOperation> operation,
                                            SimpleCallback callback);

    // Every case started until EndGroup joins the returned group; a second BeginGroup replaces it.
    static std::shared_ptr<TweenCaseCollection> BeginGroup();
    static void EndGroup();

    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static void StopRoutine(Engine::RoutineHandle handle);

    static void PauseAll(UpdateMethod method);
    static void PauseAll();
    static void ResumeAll(UpdateMethod method);
    static void ResumeAll();
    static void KillAll(UpdateMethod method);
    static void KillAll();
    // Stops the runner's routines and empties every bucket (the cases are not marked).
    static void RemoveAll();
    static TweensHolder* Bucket(UpdateMethod method);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    template <typename Kind>
    static Kind* Prepare(float duration, bool unscaled, UpdateMethod method, const Engine::Object* owner);
};

}  // namespace Virelo
