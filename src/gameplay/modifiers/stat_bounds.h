// Bounds for the folded stats. Modifiers may divide by 0 or by tiny values, so a fold can come out
// infinite or NaN: NaN reads as the minimum, an infinite damage or fire rate as the largest finite float,
// and an infinite range as kMaxRange so that every bullet still ends its flight.
#pragma once

#include <span>

#include "gameplay/modifiers/stat_modifier.h"

namespace Virelo {

class StatBounds {
public:
    static constexpr float kMaxRange = 1000.0f;

    // max(minimum, value), with NaN as the minimum and +infinity as cap.
    static float Bound(float value, float minimum, float cap);
    // max(minimum, fold from 0 x multiplier), bounded.
    static float FoldScaled(std::span<const StatModifier> modifiers, float multiplier, float minimum);
    // max(minimum, fold from start), an infinite result capped at kMaxRange.
    static float FoldRange(std::span<const StatModifier> modifiers, float start, float minimum);
};

}  // namespace Virelo
