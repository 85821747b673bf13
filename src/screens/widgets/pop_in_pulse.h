// The caption pop of the menu and pause pages: from scale 0 up past full size and back to it, then one
// gentle pulse in unscaled time. The pulse goes into a slot the caller owns (pages may share one slot
// between captions: the pulse that starts last is the one it holds).
#pragma once

#include "engine/core/transform.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class PopInPulse {
public:
    static constexpr float kPopPeakScale = 1.2f;
    static constexpr float kPopRiseDuration = 0.35f;
    static constexpr float kPopSettleDuration = 0.2f;
    static constexpr float kPulsePeakScale = 1.05f;
    static constexpr float kPulseDuration = 0.9f;

    // Kills the slot's pulse, sets the scale to 0 and starts the pop; returns the pop.
    static TweenCaseHandle Start(Engine::Transform* target, TweenCaseHandle& pulseSlot, bool unscaledPop);
};

}  // namespace Virelo
