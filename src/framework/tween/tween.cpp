/*
 * Runs tweens through one shared RunnerState, which holds the current runner component, a
 * TweensHolder bucket per update method and the group being recorded. Init has to come first
 * because it builds the buckets. The factory calls then take a case from Prepare, fill in its
 * values and start it, which leads through AddTween into a bucket. Each engine step hands its time
 * deltas to the matching bucket, and only the component stored as the instance does so.
 * ResetStatics takes the whole state back to empty.
 */
#include "framework/tween/tween.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "framework/tween/tween_case_collection.h"

namespace Virelo {
namespace {

// Buckets are indexed by the number of their UpdateMethod and stay null until Init, which is how
// AddTween can tell that there is nowhere to put a case yet.
struct RunnerState {
    Engine::Ref<Tween> instance;
    std::array<std::unique_ptr<TweensHolder>, kUpdateMethodCount> buckets;
    std::shared_ptr<TweenCaseCollection> recordingGroup;
    bool recording = false;
};

// A function-local static is built on first use, so the state can be reached during static
// initialisation without depending on the order of source files.
RunnerState& State() {
    static RunnerState state;
    return state;
}

void ClearBuckets() {
    for (auto& bucket : State().buckets) {
        if (bucket != nullptr) bucket->Clear();
    }
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Tween.ResetStatics",
                                                   [] { Tween::ResetStatics(); });

}  // namespace

void Tween::ResetStatics() {
    // The holders are emptied while the state is still in place; the assignment below then drops
    // them together with the recording group and the runner reference.
    ClearBuckets();
    State() = RunnerState{};
}

void Tween::Init(int updateCapacity, int fixedUpdateCapacity, int lateUpdateCapacity) {
    RunnerState& state = State();
    // Empties the holders of an earlier Init before the loop below replaces them. Storing this as
    // the instance also silences an earlier runner, whose step methods return when they are not
    // the instance.
    ClearBuckets();
    state.instance = this;
    Engine::GameObject::DontDestroyOnLoad(gameObject());
    // The order has to match the numbering of UpdateMethod, because the loop turns each index into
    // the method of that bucket.
    const int capacities[kUpdateMethodCount] = {updateCapacity, fixedUpdateCapacity, lateUpdateCapacity};
    for (int i = 0; i < kUpdateMethodCount; ++i)
        state.buckets[static_cast<size_t>(i)] =
            std::make_unique<TweensHolder>(static_cast<UpdateMethod>(i), capacities[i]);
}

bool Tween::IsRunning() {
    return State().instance.Get() != nullptr;
}

TweensHolder* Tween::Bucket(UpdateMethod method) {
    // A number past the last bucket gives null, just as a bucket that is not built yet does, so
    // callers need a single null test.
    const auto index = static_cast<size_t>(method);
    return index < State().buckets.size() ? State().buckets[index].get() : nullptr;
}

void Tween::AddTween(TweenCase* tweenCase) {
    // A case runs once: a second start would put it in two slots, and one of them would outlive it.
    if (tweenCase->inBucket_ || tweenCase->flags_.killed) {
        Engine::Debug::LogWarning("[Tween] A tween case is started once; this start is ignored");
        return;
    }
    TweensHolder* bucket = Bucket(tweenCase->GetUpdateMethod());
    if (bucket == nullptr) {
        Engine::Debug::LogError("[Tween] There is no tween runner yet: the case is not started");
        return;
    }
    bucket->Add(tweenCase);
    // Recording comes after the bucket has taken the case, so a refused start does not join the
    // group.
    RunnerState& state = State();
    if (state.recording && state.recordingGroup != nullptr)
        state.recordingGroup->Add(TweenCaseHandle(tweenCase));
}

// To the bucket the case was put into, whatever its update method says now.
void Tween::RemoveTween(TweenCase* tweenCase) {
    if (!tweenCase->inBucket_) return;
    if (TweensHolder* bucket = Bucket(tweenCase->bucket_)) bucket->QueueRemoval(tweenCase);
}

// The case comes back configured, with a delay of 0 and not yet started, so the factories can set
// its values before any step reads them.
template <typename Kind>
Kind* Tween::Prepare(float duration, bool unscaled, UpdateMethod method, const Engine::Object* owner) {
    Kind* tweenCase = Kind::Make();
    tweenCase->Configure(owner, duration, 0.0f, unscaled, method);
    return tweenCase;
}

TweenCaseHandle Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaled, UpdateMethod method,
                                   const Engine::Object* owner) {
    // Without a wait the callback runs before this returns, the owner is not consulted and the
    // handle is empty.
    if (delay <= 0.0f) {
        if (callback) callback();
        return {};
    }
    // The wait is stored as the case's duration, not as its delay. With a wait of 0.5 and steps of
    // 0.125 the state grows by 0.25 a step, so the callback comes on the fourth step.
    auto* tweenCase = Prepare<SystemTweenCases::Default>(delay, unscaled, method, owner);
    tweenCase->OnComplete(std::move(callback));
    return tweenCase->StartTween();
}

TweenCaseHandle Tween::DoFloat(float from, float to, float duration,
                               SystemTweenCases::Float::TweenFloatCallback callback, float delay,
                               bool unscaled, UpdateMethod method, const Engine::Object* owner) {
    auto* tweenCase = Prepare<SystemTweenCases::Float>(duration, unscaled, method, owner);
    tweenCase->from = from;
    tweenCase->to = to;
    tweenCase->callback = std::move(callback);
    // Has to follow Prepare, which sets the delay to 0.
    tweenCase->SetDelay(delay);
    return tweenCase->StartTween();
}

TweenCaseHandle Tween::DoColor(Engine::Color from, Engine::Color to, float duration,
                               SystemTweenCases::ColorCase::TweenColorCallback callback, bool unscaled,
                               UpdateMethod method, const Engine::Object* owner) {
    auto* tweenCase = Prepare<SystemTweenCases::ColorCase>(duration, unscaled, method, owner);
    tweenCase->from = from;
    tweenCase->to = to;
    tweenCase->callback = std::move(callback);
    return tweenCase->StartTween();
}

TweenCaseHandle Tween::DoWaitCondition(SystemTweenCases::Condition::TweenConditionCallback callback,
                                       bool unscaled, UpdateMethod method, const Engine::Object* owner) {
    auto* tweenCase =
        Prepare<SystemTweenCases::Condition>(SystemTweenCases::kEndless, unscaled, method, owner);
    tweenCase->callback = std::move(callback);
    return tweenCase->StartTween();
}

TweenCaseHandle Tween::NextFrames(SimpleCallback callback, int frames, bool unscaled, UpdateMethod method,
                                  const Engine::Object* owner) {
    auto* tweenCase =
        Prepare<SystemTweenCases::NextFrame>(SystemTweenCases::kEndless, unscaled, method, owner);
    tweenCase->callback = std::move(callback);
    // The extra one covers the first step after the start: frames = 2 stores 3, while 0 or a
    // negative number stores 1.
    tweenCase->frames = frames > 0 ? frames + 1 : 1;
    return tweenCase->StartTween();
}

TweenCaseHandle Tween::WaitForOperation(std::shared_ptr<Engine::AsyncOperation> operation,
                                        SimpleCallback callback) {
    auto* tweenCase = Prepare<SystemTweenCases::AsyncOperationTweenCase>(SystemTweenCases::kEndless, true,
                                                                         UpdateMethod::Update, nullptr);
    tweenCase->operation = std::move(operation);
    tweenCase->OnComplete(std::move(callback));
    return tweenCase->StartTween();
}

std::shared_ptr<TweenCaseCollection> Tween::BeginGroup() {
    RunnerState& state = State();
    // A group still being recorded is only let go here; whoever holds it keeps the cases collected
    // so far.
    state.recording = true;
    state.recordingGroup = std::make_shared<TweenCaseCollection>();
    return state.recordingGroup;
}

void Tween::EndGroup() {
    State().recordingGroup.reset();
    State().recording = false;
}

Engine::RoutineHandle Tween::StartRoutine(Engine::Routine routine) {
    Tween* runner = State().instance.Get();
    if (runner == nullptr) {
        Engine::Debug::LogWarning("[Tween] No tween runner: the routine is not started");
        return {};
    }
    // The Component:: prefix is needed: the static StartRoutine of this class hides the inherited
    // one, so an unqualified call would call itself without end.
    return runner->Component::StartRoutine(std::move(routine));
}

void Tween::StopRoutine(Engine::RoutineHandle handle) {
    if (Tween* runner = State().instance.Get()) runner->Component::StopRoutine(handle);
}

void Tween::PauseAll(UpdateMethod method) {
    if (TweensHolder* bucket = Bucket(method)) bucket->PauseAll();
}
void Tween::PauseAll() {
    for (int i = 0; i < kUpdateMethodCount; ++i)
        PauseAll(static_cast<UpdateMethod>(i));
}
void Tween::ResumeAll(UpdateMethod method) {
    if (TweensHolder* bucket = Bucket(method)) bucket->ResumeAll();
}
void Tween::ResumeAll() {
    for (int i = 0; i < kUpdateMethodCount; ++i)
        ResumeAll(static_cast<UpdateMethod>(i));
}
void Tween::KillAll(UpdateMethod method) {
    if (TweensHolder* bucket = Bucket(method)) bucket->KillAll();
}
void Tween::KillAll() {
    for (int i = 0; i < kUpdateMethodCount; ++i)
        KillAll(static_cast<UpdateMethod>(i));
}

void Tween::RemoveAll() {
    // The instance and the holders stay in place, so new cases and routines can be started right
    // afterwards.
    if (Tween* runner = State().instance.Get()) runner->StopAllRoutines();
    ClearBuckets();
}

void Tween::Update() {
    if (State().instance.Get() != this) return;
    if (TweensHolder* bucket = Bucket(UpdateMethod::Update))
        bucket->Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void Tween::FixedUpdate() {
    // A component that was not given Init, or was replaced by a later one, must not step the
    // shared buckets, or their cases would advance twice.
    if (State().instance.Get() != this) return;
    if (TweensHolder* bucket = Bucket(UpdateMethod::FixedUpdate))
        bucket->Update(Engine::Time::FixedDeltaTime(), Engine::Time::FixedUnscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (State().instance.Get() != this) return;
    // Uses the same frame deltas as Update, so a case takes equally long in either bucket.
    if (TweensHolder* bucket = Bucket(UpdateMethod::LateUpdate))
        bucket->Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

// The runner lives as long as the start-up object; when that goes (the world ends), its cases go too.
void Tween::OnDestroy() {
    // Another live runner keeps its state when this one goes. A null reference does not stop the
    // reset, since by now it may no longer resolve to the object being destroyed.
    if (State().instance.Get() != this && State().instance.Get() != nullptr) return;
    ResetStatics();
}

}  // namespace Virelo
