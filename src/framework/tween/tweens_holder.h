// One bucket of running cases, for one update method: a slot array made once with the bucket's capacity
// (growing by 50 with a warning when full), stepped in start order. Removal during a pass is queued and
// done at its end, last queued first; the gaps it leaves are closed lazily, before the next pass or add.
// A removal acts only if the slot still holds that case, so a case held after a Clear cannot free another.
// Every callback a pass runs is guarded: one that throws is logged, the case is dropped, and the pass goes
// on (a throwing completion listener does not keep the others from running).
// Consecutive float cases (DoFloat) of one built-in easing are stepped by a flat loop with that easing
// inlined, as long as each is running, has no timed callbacks, has its owner (if it has one) still alive
// and is not on its completing step; any other case, or step, goes through the case's own Step, so both give
// the same values in the same order. Whatever changes the bucket (a start, a kill, a removal, pause or resume
// of all) bumps a change counter; a flat run that sees it move after a callback ends, and the rest of the
// pass goes on in the general loop, which reads the slots afresh for every case.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/tween/update_method.h"

namespace Engine {
struct TimeState;
}

namespace Virelo {

class TweenCase;
enum class TweenStepOutcome : uint8_t;

class TweensHolder {
public:
    static constexpr int kGrowth = 50;

    TweensHolder(UpdateMethod method, int capacity);
    ~TweensHolder();
    TweensHolder(const TweensHolder&) = delete;
    TweensHolder& operator=(const TweensHolder&) = delete;

    void Add(TweenCase* tweenCase);
    void Update(float deltaTime, float unscaledDeltaTime);
    void Remove(TweenCase* tweenCase);
    void Compact();
    void PauseAll();
    void ResumeAll();
    void KillAll();
    // Empties every slot and the removal queue; the cases are not marked inactive or killed.
    void Clear();
    // Queues the case's removal at the end of the pass (or of the next one).
    void QueueRemoval(TweenCase* tweenCase);
    // The number of the pass running now (passes count from 1), or 0 between passes: code started from a
    // callback can tell whether it is still in the pass that started it.
    uint64_t currentPass() const { return inPass_ ? passCount_ : 0; }

    const std::vector<TweenCase*>& slots() const { return slots_; }
    int count() const { return count_; }
    bool hasCases() const { return count_ > 0; }
    UpdateMethod updateMethod() const { return method_; }

private:
    // Steps the run of float cases that starts at slot `first`, with its easing `Formula`, and returns the
    // first slot it did not step; sets `flat` to false when a callback changed the bucket.
    template <typename Formula>
    int StepFloatRun(int first, float deltaTime, float unscaledDeltaTime, const Engine::TimeState& time,
                     bool& flat);
    int StepFloatRun(int first, float deltaTime, float unscaledDeltaTime, const Engine::TimeState& time,
                     bool& flat);
    // Runs the end of a step that did not keep the case: the completion, if due, then the drop.
    void Finish(TweenCase& tweenCase, TweenStepOutcome outcome);
    void Drop(TweenCase& tweenCase);
    void ProcessRemovals();
    template <typename Visit>
    void ForEachCase(Visit&& visit);

    UpdateMethod method_;
    std::vector<TweenCase*> slots_;
    int count_ = 0;
    bool needsCompaction_ = false;
    int firstFreedSlot_ = -1;
    int lastUsedSlot_ = -1;
    std::vector<TweenCase*> removalQueue_;
    uint64_t passCount_ = 0;
    uint64_t changes_ = 0;
    bool inPass_ = false;
};

}  // namespace Virelo
