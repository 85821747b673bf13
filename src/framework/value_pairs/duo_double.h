// A pair of doubles used as a range. Unlike the other pairs, Random uses a generator of its own, shared by
// every DuoDouble and made on first use; it is seeded from the engine's random source then, so seeded
// runs replay it too. Division by a zero component is an error: it is logged and gives no result.
#pragma once

#include <optional>
#include <string>

namespace Virelo {

struct DuoDouble {
    double firstValue = 0.0;
    double secondValue = 0.0;

    DuoDouble() = default;
    DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    explicit DuoDouble(double value) : firstValue(value), secondValue(value) {}

    static DuoDouble One() { return {1.0, 1.0}; }

    // first + r * (second - first), r uniform in [0, 1).
    double Random() const;
    // firstValue when v < firstValue; secondValue when v > secondValue; else v.
    double Clamp(double v) const;

    // "(0.8, 1.2)": one decimal each, with a point in any locale.
    std::string ToString() const;

    bool operator==(const DuoDouble&) const = default;
};

std::optional<DuoDouble> operator/(const DuoDouble& a, const DuoDouble& divisor);

}  // namespace Virelo
