// Names a texture in a TextureCache. Zero is "no texture" (an untextured, plain-coloured quad).
#pragma once

#include <cstdint>

namespace Engine {

struct TextureHandle {
    uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

}  // namespace Engine
