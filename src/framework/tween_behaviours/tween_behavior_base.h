// What every tween behaviour shares, whatever it animates: the authored timing, easing and looping, and
// the run bookkeeping. A behaviour plays one authored tween on a sibling component each time it is enabled
// and kills it when disabled. Each run is one case in the Update bucket, in scaled time; only the first run
// of an enabling waits for `delay`; between runs the completion listener moves the values on (Repeat keeps
// them, Yoyo swaps them, Increment shifts both by the run's span) and starts the next run.
//
// A run that starts and ends inside one pass of the bucket (a duration no longer than the frame) would,
// chained at once, start its successor in that same pass, and so on for ever when the runs never run out.
// Such a run's successor is put off to the next pass instead; runs that span passes chain in the pass that
// ends them, as any case started from a listener does.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/animation_curve.h"
#include "framework/easing/ease.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class TweenBehaviorBase : public Engine::Component {
public:
    // Stored in authored data by number.
    enum class LoopType : int { Repeat = 0, Yoyo = 1, Increment = 2 };
    enum class TweenTargetType : int { From = 0, To = 1 };

    float duration = 0.0f;
    float delay = 0.0f;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::AnimationCurve customCurve;
    int loopAmount = 1;  // total runs; 0 or less runs until disabled
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;

    int runsStarted() const { return runsStarted_; }
    const TweenCaseHandle& runningCase() const { return runningCase_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Starts one run: the concrete part (write the start value, make the case), then the common settings.
    virtual void RunTween(float runDelay);
    virtual void OnLoopCompleted();
    virtual void IncrementValues() = 0;

    // The start and end of the first run, from `type`, `target` and the value taken at creation.
    virtual void BeginValues() = 0;
    virtual void SwapValues() = 0;
    // Writes the run's start value and starts the case toward its end value.
    virtual TweenCaseHandle StartRun() = 0;

private:
    int runsStarted_ = 0;
    TweenCaseHandle runningCase_;
    uint64_t runPass_ = 0;  // the bucket pass the current run was started in, 0 outside any pass
    std::shared_ptr<const Ease::IEasingFunction> curveEasing_;  // made once per enabling, shared by its runs
};

}  // namespace Virelo
