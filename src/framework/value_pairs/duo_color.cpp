#include "framework/value_pairs/duo_color.h"

#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/platform/platform_services.h"
#include "framework/helpers/saturating_cast.h"

namespace Virelo {
namespace {

uint8_t LerpChannel(uint8_t from, uint8_t to, float t) {
    // A NaN t survives the clamp; the saturating conversion turns it into 0 rather than undefined bytes.
    return SaturatingTruncate<uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

}  // namespace

glm::u8vec4 DuoColor::Lerp(float t) const {
    const float clamped = Engine::Mathf::Clamp01(t);
    return {
        LerpChannel(firstValue.r, secondValue.r, clamped), LerpChannel(firstValue.g, secondValue.g, clamped),
        LerpChannel(firstValue.b, secondValue.b, clamped), LerpChannel(firstValue.a, secondValue.a, clamped)};
}

glm::u8vec4 DuoColor::Random() const {
    return Lerp(Engine::PlatformServices::Random().Range(0.0f, 1.0f));
}

}  // namespace Virelo
