/*
 * Applies one modifier to a number, or chains a whole list by feeding each result into the next.
 */
#include "gameplay/modifiers/stat_modifier.h"

namespace Virelo {

float StatModifier::Apply(float x) const {
    switch (operation_) {
        case OperationType::Plus:
            return value_ + x;
        case OperationType::Minus:
            return x - value_;
        case OperationType::Multiply:
            return value_ * x;
        case OperationType::Divide:
            return x / value_;
    }
    return x;
}

float StatModifier::Fold(float start, std::span<const StatModifier> modifiers) {
    float value = start;
    for (const StatModifier& modifier : modifiers)
        value = modifier.Apply(value);
    // Order matters: from 10, Plus 5 then Multiply 2 gives 30, the reverse 25.
    return value;
}

}  // namespace Virelo
