// A pair of floats used as a range (a pitch range, an intensity range): nothing requires firstValue to be
// the smaller. Random draws from the engine's random source, both ends included. Division by a zero
// component or by zero is an error: it is logged and gives no result.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Virelo {

struct DuoFloat {
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    explicit DuoFloat(float value) : firstValue(value), secondValue(value) {}
    explicit DuoFloat(int value) : DuoFloat(static_cast<float>(value)) {}
    explicit DuoFloat(const glm::vec2& v) : firstValue(v.x), secondValue(v.y) {}
    // The ground-plane reading of a 3D vector: (x, z).
    explicit DuoFloat(const glm::vec3& v) : firstValue(v.x), secondValue(v.z) {}

    static DuoFloat One() { return {1.0f, 1.0f}; }

    // firstValue for 0, secondValue for anything else.
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }

    float Random() const;
    // t clamped to [0, 1].
    float Lerp(float t) const;
    static DuoFloat Lerp(const DuoFloat& a, const DuoFloat& b, float t);
    // Maps v from the range `from` onto the range `to`, without clamping.
    static float Remap(float v, const DuoFloat& from, const DuoFloat& to);
    // The same, component by component.
    static DuoFloat Remap(const DuoFloat& v, const DuoFloat& fromLow, const DuoFloat& fromHigh,
                          const DuoFloat& toLow, const DuoFloat& toHigh);

    explicit operator glm::vec2() const { return {firstValue, secondValue}; }
    // (first, 0, second): the pair laid on the ground plane.
    explicit operator glm::vec3() const { return {firstValue, 0.0f, secondValue}; }

    // "(0.8, 1.2)": one decimal each, with a point in any locale.
    std::string ToString() const;

    bool operator==(const DuoFloat&) const = default;
};

DuoFloat operator-(const DuoFloat& a);
DuoFloat operator+(const DuoFloat& a, const DuoFloat& b);
DuoFloat operator-(const DuoFloat& a, const DuoFloat& b);
DuoFloat operator*(const DuoFloat& a, float factor);
DuoFloat operator*(float factor, const DuoFloat& a);
std::optional<DuoFloat> operator/(const DuoFloat& a, const DuoFloat& divisor);
std::optional<DuoFloat> operator/(const DuoFloat& a, float divisor);

}  // namespace Virelo
