#include "gameplay/modifiers/booster_helper.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Virelo {

OperationType BoosterHelper::Inverse(OperationType operation) {
    switch (operation) {
        case OperationType::Plus:
            return OperationType::Minus;
        case OperationType::Minus:
            return OperationType::Plus;
        case OperationType::Multiply:
            return OperationType::Divide;
        case OperationType::Divide:
            return OperationType::Multiply;
    }
    return operation;
}

float BoosterHelper::Apply(OperationType operation, float a, float b) {
    switch (operation) {
        case OperationType::Plus:
            return a + b;
        case OperationType::Minus:
            return a - b;
        case OperationType::Multiply:
            return a * b;
        case OperationType::Divide:
            return a / b;
    }
    return a;
}

std::string_view BoosterHelper::Sign(OperationType operation) {
    switch (operation) {
        case OperationType::Plus:
            return "+";
        case OperationType::Minus:
            return "-";
        case OperationType::Multiply:
            return "X";
        case OperationType::Divide:
            return "/";
    }
    return "";
}

// std::to_chars without a precision gives the shortest text that reads back as the same float, with a
// point whatever the locale. The infinities and NaN read as the game has always shown them, and a
// rounded negative zero as "0".
bool BoosterHelper::IsPositive(OperationType operation) {
    return operation == OperationType::Plus || operation == OperationType::Multiply;
}

std::string BoosterHelper::OneDecimalText(float value) {
    const float tenths = value * 10.0f;  // in single precision: 2.25 gives 22.5, which rounds to 22
    float rounded = std::nearbyint(tenths) / 10.0f;
    if (std::isnan(rounded)) return "NaN";
    if (std::isinf(rounded)) return rounded < 0.0f ? "-Infinity" : "Infinity";
    if (rounded == 0.0f) rounded = 0.0f;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
    return {buffer.data(), result.ptr};
}

std::string BoosterHelper::ValueLabel(OperationType operation, float value) {
    return std::string(Sign(operation)) + OneDecimalText(value);
}

}  // namespace Virelo
