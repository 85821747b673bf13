#include "framework/tween/tweens_holder.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/time_state.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "framework/easing/builtin_easing_functions.h"
#include "framework/tween/system_tween_cases.h"
#include "framework/tween/tween_case.h"

namespace Virelo {

TweensHolder::TweensHolder(UpdateMethod method, int capacity)
    : method_(method), slots_(static_cast<size_t>(std::max(capacity, 0)), nullptr) {}

// The cases' references are given back by Clear, which the runner calls while the cases' pools still exist;
// at process exit a bucket may go after them, so it touches no case here.
TweensHolder::~TweensHolder() = default;

void TweensHolder::Add(TweenCase* tweenCase) {
    ++changes_;
    if (count_ >= static_cast<int>(slots_.size())) {
        slots_.resize(slots_.size() + kGrowth, nullptr);
        Engine::Debug::LogWarningf(
            "[Tween]: The amount of the tweens (update) was adjusted. Current size - {}. Change the default "
            "amount to prevent performance leak!",
            slots_.size());
    }
    if (needsCompaction_) Compact();
    tweenCase->flags_.active = true;
    tweenCase->index_ = count_;
    tweenCase->inBucket_ = true;
    tweenCase->bucket_ = method_;
    tweenCase->Retain();
    slots_[static_cast<size_t>(count_)] = tweenCase;
    lastUsedSlot_ = count_;
    ++count_;
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    if (count_ == 0) return;
    if (needsCompaction_) Compact();
    // The count is read again for every slot, and the array indexed afresh: a case started during the pass
    // is appended (perhaps into a grown array) and gets its first step in this pass.
    const Engine::TimeState& time = Engine::World::Current().time();  // read live: a callback may change it
    ++passCount_;
    inPass_ = true;
    bool flat = true;
    for (int i = 0; i < count_;) {
        TweenCase* tweenCase = slots_[static_cast<size_t>(i)];
        if (tweenCase == nullptr) {
            ++i;
            continue;
        }
        if (flat && tweenCase->flatFloat_) {
            const int next = StepFloatRun(i, deltaTime, unscaledDeltaTime, time, flat);
            if (next > i) {
                i = next;
                continue;
            }
        }
        const TweenStepOutcome outcome = tweenCase->Step(deltaTime, unscaledDeltaTime, time);
        if (outcome != TweenStepOutcome::Keep) Finish(*tweenCase, outcome);
        ++i;
    }
    inPass_ = false;
    ProcessRemovals();
}

int TweensHolder::StepFloatRun(int first, float deltaTime, float unscaledDeltaTime,
                               const Engine::TimeState& time, bool& flat) {
    return WithBuiltinFormula(slots_[static_cast<size_t>(first)]->easingType_, [&](auto formula) {
        return StepFloatRun<typename decltype(formula)::type>(first, deltaTime, unscaledDeltaTime, time,
                                                              flat);
    });
}

// The float case's step (TweenCase::StepAs with Float::Invoke) for the ordinary steps only: it stops,
// before touching the case, at anything else, which the case's own Step then takes.
template <typename Formula>
int TweensHolder::StepFloatRun(int first, float deltaTime, float unscaledDeltaTime,
                               const Engine::TimeState& time, bool& flat) {
    constexpr uint64_t kMask = TweenCase::Bits({.active = true,
                                                .paused = true,
                                                .completed = true,
                                                .killed = true,
                                                .failed = true,
                                                .builtinEasing = true});
    constexpr uint64_t kRunning = TweenCase::Bits({.active = true, .builtinEasing = true});
    const uint64_t changes = changes_;
    TweenCase* const* const slots = slots_.data();
    const int end = count_;
    const Ease::Type easing = slots[first]->easingType_;
    int i = first;
    for (; i < end; ++i) {
        TweenCase* tweenCase = slots[i];
        if (tweenCase == nullptr || !tweenCase->flatFloat_ || tweenCase->easingType_ != easing) [[unlikely]]
            break;
        auto& floatCase = static_cast<SystemTweenCases::Float&>(*tweenCase);
        if ((floatCase.FlagBits() & kMask) != kRunning) [[unlikely]]
            break;
        if (!floatCase.IsValid()) [[unlikely]]
            break;  // its owner is gone: dropped the general way
        float delta = unscaledDeltaTime;
        if (!floatCase.flags_.unscaled) {
            if (time.timeScale == 0.0) [[unlikely]]
                break;
            delta = deltaTime;
        }
        if (floatCase.delay_ > floatCase.elapsedDelay_) [[unlikely]] {
            floatCase.elapsedDelay_ += delta;
            continue;
        }
        if (!(floatCase.duration_ > 0.0f)) [[unlikely]]
            break;  // completes at once
        const float stepped = floatCase.state_ + std::min(delta / floatCase.duration_, 1.0f);
        if (stepped >= 1.0f) [[unlikely]]
            break;  // the completing step
        if (floatCase.extras_ != nullptr && !floatCase.extras_->timedCallbacks.empty()) [[unlikely]]
            break;
        floatCase.state_ = stepped;
        const float eased = Formula::Evaluate(stepped);
        if (std::isfinite(eased) && floatCase.callback) {
            try {
                floatCase.callback(floatCase.from + (floatCase.to - floatCase.from) * eased);
            } catch (...) {
                floatCase.Failed("step", std::current_exception());
            }
        }
        // The callback may have completed, killed or failed its own case, or changed the bucket.
        const TweenStepOutcome outcome = floatCase.OutcomeAfterStep();
        if (outcome != TweenStepOutcome::Keep) [[unlikely]]
            Finish(floatCase, outcome);
        if (changes_ != changes) [[unlikely]] {
            flat = false;
            return i + 1;
        }
    }
    return i;
}

void TweensHolder::Finish(TweenCase& tweenCase, TweenStepOutcome outcome) {
    if (outcome == TweenStepOutcome::Complete) tweenCase.RunCompletion();
    Drop(tweenCase);
}

void TweensHolder::Drop(TweenCase& tweenCase) {
    if (tweenCase.flags_.killed) return;
    tweenCase.flags_.active = false;
    QueueRemoval(&tweenCase);
    tweenCase.flags_.killed = true;
}

void TweensHolder::QueueRemoval(TweenCase* tweenCase) {
    ++changes_;
    removalQueue_.push_back(tweenCase);
}

void TweensHolder::ProcessRemovals() {
    for (auto it = removalQueue_.rbegin(); it != removalQueue_.rend(); ++it)
        Remove(*it);
    removalQueue_.clear();
}

void TweensHolder::Remove(TweenCase* tweenCase) {
    const int i = tweenCase->index_;
    if (i < 0 || i >= static_cast<int>(slots_.size()) || slots_[static_cast<size_t>(i)] != tweenCase) return;
    tweenCase->index_ = -1;
    tweenCase->inBucket_ = false;
    needsCompaction_ = true;
    if (firstFreedSlot_ == -1 || firstFreedSlot_ > i) firstFreedSlot_ = i;
    slots_[static_cast<size_t>(i)] = nullptr;
    --count_;
    tweenCase->Release();
}

void TweensHolder::Compact() {
    if (count_ <= 0) {
        needsCompaction_ = false;
        firstFreedSlot_ = -1;
        lastUsedSlot_ = -1;
        return;
    }
    if (firstFreedSlot_ == lastUsedSlot_) {
        needsCompaction_ = false;
        firstFreedSlot_ = -1;
        --lastUsedSlot_;
        return;
    }
    const int oldLast = lastUsedSlot_;
    lastUsedSlot_ = firstFreedSlot_ - 1;
    int gap = 1;
    for (int i = firstFreedSlot_ + 1; i <= oldLast; ++i) {
        TweenCase* tweenCase = slots_[static_cast<size_t>(i)];
        if (tweenCase == nullptr) {
            ++gap;
            continue;
        }
        const int to = i - gap;
        slots_[static_cast<size_t>(to)] = tweenCase;
        tweenCase->index_ = to;
        slots_[static_cast<size_t>(i)] = nullptr;
        lastUsedSlot_ = to;
    }
    needsCompaction_ = false;
    firstFreedSlot_ = -1;
}

// Up to the last used slot, skipping the gaps a pass left: the cases need not be compacted yet.
template <typename Visit>
void TweensHolder::ForEachCase(Visit&& visit) {
    for (int i = 0; i <= lastUsedSlot_ && i < static_cast<int>(slots_.size()); ++i) {
        if (TweenCase* tweenCase = slots_[static_cast<size_t>(i)]) visit(*tweenCase);
    }
}

void TweensHolder::PauseAll() {
    ++changes_;
    ForEachCase([](TweenCase& c) { c.flags_.paused = true; });
}

void TweensHolder::ResumeAll() {
    ++changes_;
    ForEachCase([](TweenCase& c) { c.flags_.paused = false; });
}

void TweensHolder::KillAll() {
    ForEachCase([this](TweenCase& c) { Drop(c); });
}

// The slots are emptied before any case is released: a release may run a callback's destructor, which may
// start or kill cases in this bucket.
void TweensHolder::Clear() {
    ++changes_;
    std::vector<TweenCase*> held;
    held.swap(slots_);
    slots_.assign(held.size(), nullptr);
    removalQueue_.clear();
    count_ = 0;
    needsCompaction_ = false;
    firstFreedSlot_ = -1;
    lastUsedSlot_ = -1;
    for (TweenCase* tweenCase : held) {
        if (tweenCase == nullptr) continue;
        tweenCase->inBucket_ = false;
        tweenCase->index_ = -1;
        tweenCase->Release();
    }
}

}  // namespace Virelo
