// Hashes every field of a request, the same fields operator== compares, so equal requests collide by design.
#include "engine/text/text_request.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {
namespace {

void Mix(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// -0.0f == 0.0f, so both must hash alike.
size_t FloatBits(float value) {
    return value == 0.0f ? 0 : std::bit_cast<uint32_t>(value);
}

}  // namespace

size_t TextRequestHash::operator()(const TextRequest& request) const {
    size_t seed = std::hash<std::string_view>{}(request.text);
    Mix(seed, static_cast<size_t>(request.fontSize));
    Mix(seed, (request.bold ? 1u : 0u) | (request.richText ? 2u : 0u) |
                  (static_cast<size_t>(request.horizontal) << 2) |
                  (static_cast<size_t>(request.vertical) << 4));
    Mix(seed, FloatBits(request.wrapWidth));
    Mix(seed, FloatBits(request.lineSpacing));
    Mix(seed, FloatBits(request.color.r));
    Mix(seed, FloatBits(request.color.g));
    Mix(seed, FloatBits(request.color.b));
    Mix(seed, FloatBits(request.color.a));
    return seed;
}

}  // namespace Engine
