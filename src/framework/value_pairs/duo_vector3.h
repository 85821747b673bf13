// A pair of 3D vectors used as a range: Random draws each axis between the two vectors' components.
// Division by a vector with any zero component is an error: it is logged and gives no result.
#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace Virelo {

struct DuoVector3 {
    glm::vec3 firstValue{0.0f};
    glm::vec3 secondValue{0.0f};

    DuoVector3() = default;
    DuoVector3(const glm::vec3& first, const glm::vec3& second) : firstValue(first), secondValue(second) {}
    explicit DuoVector3(const glm::vec3& value) : firstValue(value), secondValue(value) {}

    static DuoVector3 One() { return {glm::vec3(1.0f), glm::vec3(1.0f)}; }

    // x, y and z drawn in that order, each between the two components, both ends included.
    glm::vec3 Random() const;

    // "[(x, y, z), (x, y, z)]" with one decimal per component and a point in any locale.
    std::string ToString() const;

    bool operator==(const DuoVector3&) const = default;
};

std::optional<DuoVector3> operator/(const DuoVector3& a, const DuoVector3& divisor);

}  // namespace Virelo
