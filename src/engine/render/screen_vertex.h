// A vertex ready for the rasteriser: pixel position (origin top-left, y down, as SDL draws), 8-bit colour
// and texture coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

struct ScreenVertex {
    glm::vec2 position{0.0f};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};
};

}  // namespace Engine
