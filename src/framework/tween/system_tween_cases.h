// The runner's own cases, behind Tween's factories. None has a target; a case may be given an owner
// (SetTweenObject) whose destruction drops it silently, so a callback that captured a component never
// runs after the component is gone.
#pragma once

#include <cfloat>
#include <functional>
#include <memory>

#include "engine/math/color.h"
#include "framework/tween/tween_case.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/tween/tween_case_pool.h"

namespace Engine {
class AsyncOperation;
}

namespace Virelo {

class SystemTweenCases {
public:
    // The endless duration of the waits that end themselves.
    static constexpr float kEndless = FLT_MAX;

    // Does nothing per step: a delayed call is its completion listener.
    class Default : public PooledTweenCase<Default, TweenCase> {
    public:
        void Invoke(float) override {}
        void ApplyEndValue() override {}

    protected:
        void ClearValues() override {}
    };

    class Condition : public PooledTweenCase<Condition, TweenCase> {
    public:
        using TweenConditionCallback = std::function<void(Condition& tweenCase)>;
        TweenConditionCallback callback;
        void Invoke(float) override {
            if (callback) callback(*this);
        }
        void ApplyEndValue() override {}

    protected:
        void ClearValues() override { callback = nullptr; }
    };

    class NextFrame : public PooledTweenCase<NextFrame, TweenCase> {
    public:
        SimpleCallback callback;
        int frames = 1;  // steps left, counting the one that calls back
        void Invoke(float) override;
        void ApplyEndValue() override {
            if (callback) callback();
        }

    protected:
        void ClearValues() override { callback = nullptr; }
    };

    // The common case: the bucket steps runs of these in a flat loop (TweensHolder), which must do what
    // Invoke and ApplyEndValue do here.
    class Float : public PooledTweenCase<Float, TweenCase> {
    public:
        using TweenFloatCallback = std::function<void(float value)>;
        Float() { flatFloat_ = true; }
        float from = 0.0f;
        float to = 0.0f;
        TweenFloatCallback callback;
        void Invoke(float) override {
            float eased = 0.0f;
            if (EasedState(eased) && callback) callback(from + (to - from) * eased);
        }
        void ApplyEndValue() override {
            if (callback) callback(to);
        }

    protected:
        void ClearValues() override { callback = nullptr; }
    };

    class ColorCase : public PooledTweenCase<ColorCase, TweenCase> {
    public:
        using TweenColorCallback = std::function<void(Engine::Color value)>;
        Engine::Color from;
        Engine::Color to;
        TweenColorCallback callback;
        void Invoke(float) override;
        void ApplyEndValue() override {
            if (callback) callback(to);
        }

    protected:
        void ClearValues() override { callback = nullptr; }
    };

    // Calls back with (start, end, eased state) each step and (start, end, 1) at the end.
    template <typename T>
    class Action : public PooledTweenCase<Action<T>, TweenCase> {
    public:
        using Callback = std::function<void(const T& start, const T& end, float fraction)>;
        T start{};
        T end{};
        Callback callback;
        void Invoke(float) override {
            float eased = 0.0f;
            if (this->EasedState(eased) && callback) callback(start, end, eased);
        }
        void ApplyEndValue() override {
            if (callback) callback(start, end, 1.0f);
        }

    protected:
        void ClearValues() override { callback = nullptr; }
    };

    template <typename T>
    static TweenCaseHandle DoAction(typename Action<T>::Callback callback, const T& start, const T& end,
                                    float duration, float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update) {
        Action<T>* made = Action<T>::Make();
        made->start = start;
        made->end = end;
        made->callback = std::move(callback);
        made->Configure(nullptr, duration, delay, unscaled, method);
        return made->StartTween();
    }

    // Waits for a background load: completes when its progress reaches 1.
    class AsyncOperationTweenCase : public PooledTweenCase<AsyncOperationTweenCase, TweenCase> {
    public:
        std::shared_ptr<Engine::AsyncOperation> operation;
        float Progress() const;
        void Invoke(float) override;
        void ApplyEndValue() override {}

    protected:
        void ClearValues() override { operation.reset(); }
    };
};

}  // namespace Virelo
