/*
 * Folds modifier lists and turns the result into a usable stat, with Bound as the last step for
 * damage, fire rate and range.
 */
#include "gameplay/modifiers/stat_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Virelo {

float StatBounds::Bound(float value, float minimum, float cap) {
    if (std::isnan(value)) return minimum;
    if (std::isinf(value) && value > 0.0f) return std::max(minimum, cap);
    // Negative infinity ends here too and gives the minimum.
    return std::max(minimum, value);
}

float StatBounds::FoldScaled(std::span<const StatModifier> modifiers, float multiplier, float minimum) {
    // A fold of 20 with multiplier 1.5 gives 30.
    return Bound(StatModifier::Fold(0.0f, modifiers) * multiplier, minimum,
                 std::numeric_limits<float>::max());
}

float StatBounds::FoldRange(std::span<const StatModifier> modifiers, float start, float minimum) {
    return Bound(StatModifier::Fold(start, modifiers), minimum, kMaxRange);
}

}  // namespace Virelo
