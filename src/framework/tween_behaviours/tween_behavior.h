// The value side of a tween behaviour: the component it animates (found on its own object and cached),
// the authored `target`, the property's value when the behaviour was created, and the start and end of the
// current run. Every enabling starts over from the value taken at creation, not from where the last one
// left the property. A concrete behaviour names its property by the tween case kind that animates it (its
// static Read and Write), makes its case with the matching factory, and says how its values step on for
// Increment when they have no arithmetic.
//
// The target component is looked up when first needed and again whenever it has gone; while there is none,
// the property reads as a zero value, writes do nothing, and the factory refuses the run with an error.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/tween_behaviours/tween_behavior_base.h"

namespace Virelo {

template <typename TComponent, typename TValue, typename Property>
class TweenBehavior : public TweenBehaviorBase {
public:
    TValue target{};

    TComponent* TargetComponent() {
        if (TComponent* cached = targetComponent_.Get()) return cached;
        targetComponent_ = Find();
        return targetComponent_.Get();
    }

    const TValue& initialValue() const { return initialValue_; }
    const TValue& startValue() const { return startValue_; }
    const TValue& endValue() const { return endValue_; }

protected:
    virtual TValue GetTargetValue() {
        TComponent* component = TargetComponent();
        return component != nullptr ? Property::Read(*component) : TValue{};
    }
    virtual void SetTargetValue(TValue value) {
        if (TComponent* component = TargetComponent()) Property::Write(*component, value);
    }
    // The component's factory: toward `end` over `duration`, no delay, scaled time, in Update.
    virtual TweenCaseHandle MakeCase(TComponent* component, TValue end) = 0;

    void Awake() override { initialValue_ = GetTargetValue(); }

    // Increment: the next run starts where this one ended and travels as far again. Values with arithmetic
    // step on here; others (colours) override.
    void IncrementValues() override {
        if constexpr (requires(TValue v) { v + (v - v); })
            MoveValuesOn(endValue_ + (endValue_ - startValue_));
    }
    void MoveValuesOn(TValue nextEnd) {
        startValue_ = endValue_;
        endValue_ = nextEnd;
    }

private:
    Engine::Ref<TComponent> Find() const {
        if constexpr (std::is_base_of_v<Engine::Transform, TComponent>) {
            return {gameObject(), dynamic_cast<TComponent*>(gameObject()->transform())};
        } else {
            return gameObject()->template GetComponent<TComponent>();
        }
    }

    void BeginValues() final {
        const bool toTarget = type == TweenTargetType::To;
        startValue_ = toTarget ? initialValue_ : target;
        endValue_ = toTarget ? target : initialValue_;
    }
    void SwapValues() final { std::swap(startValue_, endValue_); }
    TweenCaseHandle StartRun() final {
        SetTargetValue(startValue_);  // every run begins from its start value
        return MakeCase(TargetComponent(), endValue_);
    }

    Engine::Ref<TComponent> targetComponent_;
    TValue initialValue_{};
    TValue startValue_{};
    TValue endValue_{};
};

}  // namespace Virelo
