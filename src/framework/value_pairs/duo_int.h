// A pair of ints used as a range (a count range, a level range): nothing requires firstValue to be the
// smaller. Random includes both ends; the wider arithmetic (64-bit sums and quotients, saturating float
// conversions) keeps extreme values such as INT_MAX from overflowing. Division by a zero component or by
// zero is an error: it is logged and gives no result.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "framework/value_pairs/duo_float.h"

namespace Virelo {

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(int value) : firstValue(value), secondValue(value) {}
    explicit DuoInt(const glm::ivec2& v) : firstValue(v.x), secondValue(v.y) {}

    static DuoInt One() { return {1, 1}; }

    // Uniform over firstValue..secondValue, both included.
    int Random() const;
    // firstValue when v < firstValue; else v when v < secondValue; else secondValue.
    int Clamp(int v) const;
    // first + clamped t * (second - first) in float, halves rounded to even, then clamped as Clamp does.
    int Lerp(float t) const;

    explicit operator glm::ivec2() const { return {firstValue, secondValue}; }
    explicit operator DuoFloat() const {
        return {static_cast<float>(firstValue), static_cast<float>(secondValue)};
    }

    // "(2, 5)".
    std::string ToString() const;

    bool operator==(const DuoInt&) const = default;
};

// Component by component, truncating toward zero; INT_MIN / -1 saturates to INT_MAX.
std::optional<DuoInt> operator/(const DuoInt& a, const DuoInt& divisor);
// Each component divided in float and truncated back toward zero, saturating at the int range (NaN gives 0).
std::optional<DuoInt> operator/(const DuoInt& a, float divisor);

}  // namespace Virelo
