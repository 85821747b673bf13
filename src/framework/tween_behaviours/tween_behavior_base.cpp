/*
 * Runs a behaviour's tween while it is enabled and chains its loops. OnEnable resets the count and
 * the values and starts the first run with the authored delay; each completion then leads through
 * OnLoopCompleted to the next run without one. runningCase_ holds either the current run or the
 * short wait before the next, so OnDisable can stop both.
 */
#include "framework/tween_behaviours/tween_behavior_base.h"

#include <climits>

#include "engine/core/ref.h"
#include "framework/easing/animation_curve_easing_function.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {
namespace {

uint64_t CurrentUpdatePass() {
    const TweensHolder* bucket = Tween::Bucket(UpdateMethod::Update);
    return bucket != nullptr ? bucket->currentPass() : 0;
}

}  // namespace

void TweenBehaviorBase::OnEnable() {
    runsStarted_ = 0;
    curveEasing_.reset();
    if (hasCustomCurve) curveEasing_ = std::make_shared<AnimationCurveEasingFunction>(customCurve);
    BeginValues();
    RunTween(delay);
}

void TweenBehaviorBase::OnDisable() {
    TweenExtensions::KillIfActive(runningCase_);
}

void TweenBehaviorBase::RunTween(float runDelay) {
    runningCase_ = StartRun();
    runPass_ = CurrentUpdatePass();
    if (runsStarted_ < INT_MAX)
        ++runsStarted_;  // saturates: an endless behaviour never reaches a positive count
    runningCase_.SetDelay(runDelay);
    if (curveEasing_ != nullptr) {
        runningCase_.SetEasingFunction(curveEasing_);
    } else {
        runningCase_.SetEasing(easing);
    }
    // The last run gets no callback, which ends the chain: with a loopAmount of 3, the third run
    // returns here. The count is at least 1 by now, so zero or a negative amount never matches and
    // loops endlessly.
    if (runsStarted_ == loopAmount) return;
    runningCase_.OnComplete([self = Engine::Ref<TweenBehaviorBase>(this)] {
        if (TweenBehaviorBase* behaviour = self.Get()) behaviour->OnLoopCompleted();
    });
}

void TweenBehaviorBase::OnLoopCompleted() {
    switch (loopType) {
        case LoopType::Increment:
            IncrementValues();
            break;
        case LoopType::Yoyo:
            SwapValues();
            break;
        case LoopType::Repeat:
            break;
    }
    // A very short run can end in the pass that started it, and restarting it at once could keep a
    // single pass looping. Pass 0 means there was no bucket and never counts as a match.
    const bool endedInItsFirstPass = runPass_ != 0 && runPass_ == CurrentUpdatePass();
    if (!endedInItsFirstPass) {
        RunTween(0.0f);
        return;
    }
    // Two steps: the first is in this pass, the second (the next pass) starts the run.
    runningCase_ = Tween::NextFrames(
        [self = Engine::Ref<TweenBehaviorBase>(this)] {
            if (TweenBehaviorBase* behaviour = self.Get()) behaviour->RunTween(0.0f);
        },
        1, false, UpdateMethod::Update, gameObject());
}

}  // namespace Virelo
