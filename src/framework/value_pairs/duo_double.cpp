/*
 * Draws from, clamps to and prints a range of doubles. The first draw after a reset takes one
 * value from the engine's random source to seed the shared generator; later draws leave that
 * source alone.
 */
#include "framework/value_pairs/duo_double.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/xoshiro_random.h"
#include "framework/value_pairs/one_decimal_format.h"

namespace Virelo {
namespace {

std::unique_ptr<Engine::XoshiroRandom>& SharedGenerator() {
    static std::unique_ptr<Engine::XoshiroRandom> generator;
    return generator;
}

// A fresh start (or the next test) makes a new generator from the then-current engine source.
const Engine::StartupHookRegistration resetSharedGenerator(Engine::StartupStage::Earliest,
                                                           "DuoDouble generator",
                                                           [] { SharedGenerator().reset(); });

// 53 random bits over 2^53: every double in [0, 1) that is a multiple of 2^-53, uniformly.
double NextUnitDouble() {
    auto& generator = SharedGenerator();
    if (!generator) {
        // The conversion wraps negative values instead of losing them: -1 becomes 4294967295, so
        // different ints give different seeds.
        const auto seed = static_cast<uint32_t>(Engine::PlatformServices::Random().Range(
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        generator = std::make_unique<Engine::XoshiroRandom>(seed);
    }
    const uint64_t high = generator->NextBits() >> 5;  // 27 bits
    const uint64_t low = generator->NextBits() >> 6;   // 26 bits
    // The high part fills bits 26 to 52 and the low part bits 0 to 25, so they never overlap. The
    // largest result, 2^53 - 1, is still exact in a double and scales to just under 1; a high part
    // of 2^26 with a low part of 0 gives 0.5.
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

}  // namespace

double DuoDouble::Random() const {
    return firstValue + NextUnitDouble() * (secondValue - firstValue);
}

double DuoDouble::Clamp(double v) const {
    // The first value is tested first, so the pair (5, 2) turns 3 into 5. A NaN fails both
    // comparisons and is returned unchanged.
    if (v < firstValue) return firstValue;
    if (v > secondValue) return secondValue;
    return v;
}

std::string DuoDouble::ToString() const {
    return fmt::format("({}, {})", FormatOneDecimal(firstValue), FormatOneDecimal(secondValue));
}

std::optional<DuoDouble> operator/(const DuoDouble& a, const DuoDouble& divisor) {
    if (divisor.firstValue == 0.0 || divisor.secondValue == 0.0) {
        Engine::Debug::LogError("[DuoDouble] Attempted to divide by zero.");
        return std::nullopt;
    }
    return DuoDouble{a.firstValue / divisor.firstValue, a.secondValue / divisor.secondValue};
}

}  // namespace Virelo
