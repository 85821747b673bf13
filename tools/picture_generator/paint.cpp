#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace PictureGenerator {
namespace {

uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t));
}

}  // namespace

Color Paint::At(float y) const {
    if (bottomY_ <= topY_) return top_;
    const float t = std::clamp((y - topY_) / (bottomY_ - topY_), 0.0f, 1.0f);
    return {Mix(top_.r, bottom_.r, t), Mix(top_.g, bottom_.g, t), Mix(top_.b, bottom_.b, t),
            Mix(top_.a, bottom_.a, t)};
}

}  // namespace PictureGenerator
