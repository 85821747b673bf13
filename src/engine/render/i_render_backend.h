// What draws a frame. The null backend draws nothing (tests, --headless); the SDL backend draws with an
// SDL renderer, into a window or offscreen. Each backend owns the texture cache its textures live in.
#pragma once

#include <cstdint>

namespace Engine {

struct RenderFrame;
class TextureCache;

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    virtual TextureCache& textures() = 0;
    // Frames handed to Render so far.
    virtual int64_t framesRendered() const = 0;
};

}  // namespace Engine
