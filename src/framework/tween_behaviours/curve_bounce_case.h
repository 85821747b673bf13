// The case behind the bounce components: a curve time from `from` to `to` (linear), handed each step to its
// owner's Evaluate, and `to` at the end. It is valid while the bounced transform's object exists; an owner
// that has gone meanwhile is not called.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_case_pool.h"

namespace Virelo {

template <typename Owner, typename Kind>
class CurveBounceCase : public PooledTweenCase<Kind, TweenCase> {
public:
    float from = 0.0f;
    float to = 1.0f;
    Engine::Ref<Owner> owner;

    void Invoke(float) override {
        float eased = 0.0f;
        if (this->EasedState(eased)) Evaluate(from + (to - from) * eased);
    }
    void ApplyEndValue() override { Evaluate(to); }

    static TweenCaseHandle Start(Owner& bouncer, const Engine::Transform& target, float from, float to,
                                 float duration, SimpleCallback onComplete) {
        Kind* made = Kind::Make();
        made->from = from;
        made->to = to;
        made->owner = &bouncer;
        made->Configure(target.gameObject(), duration, 0.0f, false, UpdateMethod::Update);
        made->OnComplete(std::move(onComplete));
        return made->StartTween();
    }

protected:
    void ClearValues() override { owner.Reset(); }

private:
    void Evaluate(float time) {
        if (Owner* bouncer = owner.Get()) bouncer->Evaluate(time);
    }
};

}  // namespace Virelo
