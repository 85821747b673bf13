// A page's two-phase scale in and out, in scaled time. Show grows from 0 past the multiplier (64 % of the
// duration, CubicOut) and settles at 1 (36 %, CubicIn); Hide swells from the current scale to the
// multiplier (36 %, CubicOut) and shrinks to 0 (64 %, CubicIn). Each kills the running scale first, so its
// callback never runs. Without a transform the error is logged and the callback still runs.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class UIScaleAnimation {
public:
    static constexpr float kGrowShare = 0.64f;
    static constexpr float kSettleShare = 0.36f;

    // A null source gives no transform.
    explicit UIScaleAnimation(Engine::Transform* transform);
    explicit UIScaleAnimation(Engine::GameObject* gameObject);
    explicit UIScaleAnimation(Engine::Component* component);

    void Show(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback callback = {});
    void Hide(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback callback = {});
    // Stops the running scale when it is active; its callback does not run.
    void Kill();

    // Null once its object is gone.
    Engine::Transform* transform() const;
    const TweenCaseHandle& tweenCase() const { return tweenCase_; }

private:
    // Show (to 1) or hide (to 0): the phase to the multiplier, then the phase to the end scale.
    void Run(bool showing, float scaleMultiplier, float duration, float delay, bool immediately,
             SimpleCallback callback);
    // True when the scale can go on; otherwise the error is logged and the callback has run.
    bool Prepare(SimpleCallback& callback);

    Engine::Ref<Engine::GameObject> owner_;  // the transform lives exactly as long as its object
    TweenCaseHandle tweenCase_;
};

}  // namespace Virelo
