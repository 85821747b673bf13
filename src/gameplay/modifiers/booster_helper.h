// The operation functions that gates and boosters share: the inverse operation, an operation on two
// numbers, the sign that labels it, and the value label they show ("+5", "X1.5", "-0.2", "/2").
#pragma once

#include <string>
#include <string_view>

#include "gameplay/content/content_enums.h"

namespace Virelo {

class BoosterHelper {
public:
    // Plus and Minus swap, Multiply and Divide swap; any other number is returned unchanged.
    static OperationType Inverse(OperationType operation);
    // Plus and Multiply raise a value; Minus, Divide and any other number do not.
    static bool IsPositive(OperationType operation);
    // Plus: a + b; Minus: a - b; Multiply: a x b; Divide: a / b; any other number: a.
    static float Apply(OperationType operation, float a, float b);
    // "+", "-", "X", "/"; "" for any other number.
    static std::string_view Sign(OperationType operation);
    // The sign, then the value rounded to one decimal: value x 10 in single precision, rounded half to
    // even, divided by 10, in the shortest decimal form of a float (no decimals for a whole value).
    static std::string ValueLabel(OperationType operation, float value);
    // That rounded value alone.
    static std::string OneDecimalText(float value);
};

}  // namespace Virelo
