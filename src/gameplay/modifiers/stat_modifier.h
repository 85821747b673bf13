// One operation with its value that gates and boosters apply to the squad's stats. Immutable once made.
// A character folds its damage, fire rate and range through the squad's lists of modifiers, in list
// order. Single precision throughout, with no guard against a divide by 0 (an infinity or a NaN results,
// and the folds' users bound what they read).
#pragma once

#include <span>

#include "gameplay/content/content_enums.h"

namespace Virelo {

class StatModifier {
public:
    StatModifier(OperationType operation, float value) : operation_(operation), value_(value) {}

    static StatModifier Plus(float value) { return {OperationType::Plus, value}; }
    static StatModifier Multiply(float value) { return {OperationType::Multiply, value}; }

    OperationType Operation() const { return operation_; }
    float Value() const { return value_; }

    // Plus: value + x; Minus: x - value; Multiply: value x x; Divide: x / value; any other number: x.
    float Apply(float x) const;

    // start, then each modifier applied in list order.
    static float Fold(float start, std::span<const StatModifier> modifiers);

private:
    OperationType operation_;
    float value_;
};

}  // namespace Virelo
