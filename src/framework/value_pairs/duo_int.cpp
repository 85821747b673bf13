/*
 * Draws, clamps, interpolates and divides int pairs whose values may lie at the ends of the int
 * range. Results that might not fit an int are formed in int64_t or float and brought back only
 * once they fit. Lerp finishes through Clamp, so the order of the two values matters to both. The
 * two divisions check for zero before computing anything and share one error path.
 */
#include "framework/value_pairs/duo_int.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/platform/platform_services.h"
#include "framework/helpers/saturating_cast.h"

namespace Virelo {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

std::optional<DuoInt> DivideByZero() {
    Engine::Debug::LogError("[DuoInt] Attempted to divide by zero.");
    return std::nullopt;
}

// Divides in 64 bits because INT_MIN / -1 is 2147483648, one more than an int holds. The divisor
// must not be 0; operator/ checks that first.
int DivideSaturating(int value, int divisor) {
    const int64_t quotient = static_cast<int64_t>(value) / divisor;
    return static_cast<int>(std::clamp<int64_t>(quotient, kIntMin, kIntMax));
}

}  // namespace

int DuoInt::Random() const {
    Engine::IRandom& random = Engine::PlatformServices::Random();
    // The draw is [first, second + 1): first inclusive, second + 1 exclusive, in either order.
    const int64_t exclusiveEnd = static_cast<int64_t>(secondValue) + 1;
    if (exclusiveEnd <= kIntMax) return random.Range(firstValue, static_cast<int>(exclusiveEnd));
    // second is INT_MAX, so second + 1 does not fit an int: draw (first - 1, second] instead, which is the
    // same set. Only the whole int range has no such form; it is two 16-bit halves.
    if (firstValue > kIntMin) return random.Range(secondValue, firstValue - 1);
    // Each draw gives 0 to 65535, so the two halves together reach every 32-bit pattern once. They
    // are unsigned because shifting a high half of 0x8000 or more would not fit an int.
    const auto high = static_cast<uint32_t>(random.Range(0, 0x10000));
    const auto low = static_cast<uint32_t>(random.Range(0, 0x10000));
    return static_cast<int>((high << 16) | low);
}

int DuoInt::Clamp(int v) const {
    if (v < firstValue) return firstValue;
    if (v < secondValue) return v;
    return secondValue;
}

int DuoInt::Lerp(float t) const {
    // The subtraction is 64-bit since INT_MAX - INT_MIN overflows an int. For (2, 5) and t = 0.5
    // the span is 3, the value 3.5 and the result 4.
    const auto span = static_cast<float>(static_cast<int64_t>(secondValue) - firstValue);
    const float value = static_cast<float>(firstValue) + Engine::Mathf::Clamp01(t) * span;
    return Clamp(Engine::Mathf::RoundToInt(value));
}

std::string DuoInt::ToString() const {
    return fmt::format("({}, {})", firstValue, secondValue);
}

std::optional<DuoInt> operator/(const DuoInt& a, const DuoInt& divisor) {
    if (divisor.firstValue == 0 || divisor.secondValue == 0) return DivideByZero();
    return DuoInt{DivideSaturating(a.firstValue, divisor.firstValue),
                  DivideSaturating(a.secondValue, divisor.secondValue)};
}

std::optional<DuoInt> operator/(const DuoInt& a, float divisor) {
    if (divisor == 0.0f) return DivideByZero();
    return DuoInt{SaturatingTruncate<int>(static_cast<float>(a.firstValue) / divisor),
                  SaturatingTruncate<int>(static_cast<float>(a.secondValue) / divisor)};
}

}  // namespace Virelo
