/*
 * Draws, prints and divides pairs of 3D vectors one component at a time. Printing goes through
 * FormatOneDecimal, which keeps the text independent of the locale.
 */
#include "framework/value_pairs/duo_vector3.h"

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/value_pairs/one_decimal_format.h"

namespace Virelo {
namespace {

std::string VectorText(const glm::vec3& v) {
    return fmt::format("({}, {}, {})", FormatOneDecimal(v.x), FormatOneDecimal(v.y), FormatOneDecimal(v.z));
}

bool HasZeroComponent(const glm::vec3& v) {
    return v.x == 0.0f || v.y == 0.0f || v.z == 0.0f;
}

}  // namespace

glm::vec3 DuoVector3::Random() const {
    Engine::IRandom& random = Engine::PlatformServices::Random();
    // Each call uses up three draws, even on an axis where both ends are equal, so the number of
    // draws does not depend on the values.
    const float x = random.Range(firstValue.x, secondValue.x);
    const float y = random.Range(firstValue.y, secondValue.y);
    const float z = random.Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

std::string DuoVector3::ToString() const {
    return fmt::format("[{}, {}]", VectorText(firstValue), VectorText(secondValue));
}

std::optional<DuoVector3> operator/(const DuoVector3& a, const DuoVector3& divisor) {
    // One zero among the six divisor components, -0.0f included, rejects the whole division; no
    // half-divided pair is returned.
    if (HasZeroComponent(divisor.firstValue) || HasZeroComponent(divisor.secondValue)) {
        Engine::Debug::LogError("[DuoVector3] Attempted to divide by zero.");
        return std::nullopt;
    }
    return DuoVector3{a.firstValue / divisor.firstValue, a.secondValue / divisor.secondValue};
}

}  // namespace Virelo
