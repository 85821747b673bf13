#include "screens/widgets/pop_in_pulse.h"

#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

TweenCaseHandle PopInPulse::Start(Engine::Transform* target, TweenCaseHandle& pulseSlot, bool unscaledPop) {
    if (target == nullptr) return {};
    TweenExtensions::KillIfActive(pulseSlot);
    target->SetLocalScale(glm::vec3(0.0f));
    TweenCaseHandle pop =
        TransformTweenCases::ScaleTwoPhase(target, kPopPeakScale, 1.0f, kPopRiseDuration, kPopSettleDuration,
                                           Ease::Type::CubicOut, Ease::Type::CubicIn, 0.0f, unscaledPop);
    // The slot belongs to the page that holds the target, and the pop dies with the target.
    pop.OnComplete([target, &pulseSlot] {
        pulseSlot = TransformTweenCases::PulseScale(target, 1.0f, kPulsePeakScale, kPulseDuration,
                                                    Ease::Type::QuadIn, Ease::Type::QuadOut, 0.0f, true);
    });
    return pop;
}

}  // namespace Virelo
