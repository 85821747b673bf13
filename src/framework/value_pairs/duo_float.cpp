/*
 * Does arithmetic on a pair of floats, taken either as the two ends of a range or component by
 * component. Random and the versions of Lerp and Remap that return a float use the pair as a
 * range; the others and the operators handle the first and second values separately. Results are
 * never reordered, so the first value can end up above the second. Division by zero logs an error
 * and gives an empty optional.
 */
#include "framework/value_pairs/duo_float.h"

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/platform/platform_services.h"
#include "framework/value_pairs/one_decimal_format.h"

namespace Virelo {
namespace {

std::optional<DuoFloat> DivideByZero() {
    Engine::Debug::LogError("[DuoFloat] Attempted to divide by zero.");
    return std::nullopt;
}

}  // namespace

float DuoFloat::Random() const {
    return Engine::PlatformServices::Random().Range(firstValue, secondValue);
}

float DuoFloat::Lerp(float t) const {
    // The pair (2, 6) gives 3 at t = 0.25 and 6 at t = 1.5, since t is clamped first.
    return firstValue + Engine::Mathf::Clamp01(t) * (secondValue - firstValue);
}

DuoFloat DuoFloat::Lerp(const DuoFloat& a, const DuoFloat& b, float t) {
    const float clamped = Engine::Mathf::Clamp01(t);
    return {a.firstValue + (b.firstValue - a.firstValue) * clamped,
            a.secondValue + (b.secondValue - a.secondValue) * clamped};
}

float DuoFloat::Remap(float v, const DuoFloat& from, const DuoFloat& to) {
    // Unlike Lerp, nothing is clamped: from (0, 10) to (0, 100), 12 gives 120. The two ends of
    // from have to differ, as their difference is the divisor.
    return to.firstValue +
           (v - from.firstValue) * (to.secondValue - to.firstValue) / (from.secondValue - from.firstValue);
}

DuoFloat DuoFloat::Remap(const DuoFloat& v, const DuoFloat& fromLow, const DuoFloat& fromHigh,
                         const DuoFloat& toLow, const DuoFloat& toHigh) {
    const auto remap = [](float value, float fromA, float fromB, float toA, float toB) {
        // Each component has a source and a target range of its own, made of the matching
        // components of the low and high pairs. A value of 5 between 0 and 10, sent to 20 and 40,
        // gives 20 + 20 * 5 / 10 = 30.
        return toA + (toB - toA) * (value - fromA) / (fromB - fromA);
    };
    return {remap(v.firstValue, fromLow.firstValue, fromHigh.firstValue, toLow.firstValue, toHigh.firstValue),
            remap(v.secondValue, fromLow.secondValue, fromHigh.secondValue, toLow.secondValue,
                  toHigh.secondValue)};
}

std::string DuoFloat::ToString() const {
    return fmt::format("({}, {})", FormatOneDecimal(firstValue), FormatOneDecimal(secondValue));
}

DuoFloat operator-(const DuoFloat& a) {
    // Each value keeps its place, so (2, 5) becomes (-2, -5), with the larger one now first.
    return {-a.firstValue, -a.secondValue};
}

DuoFloat operator+(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue + b.firstValue, a.secondValue + b.secondValue};
}

DuoFloat operator-(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue - b.firstValue, a.secondValue - b.secondValue};
}

DuoFloat operator*(const DuoFloat& a, float factor) {
    return {a.firstValue * factor, a.secondValue * factor};
}

DuoFloat operator*(float factor, const DuoFloat& a) {
    return a * factor;
}

std::optional<DuoFloat> operator/(const DuoFloat& a, const DuoFloat& divisor) {
    // One zero component refuses the whole division, so a caller never gets a pair with only one
    // usable half.
    if (divisor.firstValue == 0.0f || divisor.secondValue == 0.0f) return DivideByZero();
    return DuoFloat{a.firstValue / divisor.firstValue, a.secondValue / divisor.secondValue};
}

std::optional<DuoFloat> operator/(const DuoFloat& a, float divisor) {
    if (divisor == 0.0f) return DivideByZero();
    return DuoFloat{a.firstValue / divisor, a.secondValue / divisor};
}

}  // namespace Virelo
