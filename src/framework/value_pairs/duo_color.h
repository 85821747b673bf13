// A pair of 8-bit RGBA colours used as a range: Lerp blends each channel and truncates it back to a byte;
// Random blends by a random fraction.
#pragma once

#include <glm/gtc/type_precision.hpp>

namespace Virelo {

struct DuoColor {
    glm::u8vec4 firstValue{0, 0, 0, 0};
    glm::u8vec4 secondValue{0, 0, 0, 0};

    DuoColor() = default;
    DuoColor(const glm::u8vec4& first, const glm::u8vec4& second) : firstValue(first), secondValue(second) {}
    explicit DuoColor(const glm::u8vec4& value) : firstValue(value), secondValue(value) {}

    // Per channel first + (second - first) * clamped t, truncated to a byte.
    glm::u8vec4 Lerp(float t) const;
    glm::u8vec4 Random() const;

    bool operator==(const DuoColor&) const = default;
};

}  // namespace Virelo
