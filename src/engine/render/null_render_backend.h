// Draws nothing and counts frames: tests and headless runs. Its texture cache hands out handles without
// keeping pixels, so UI code that uploads text runs unchanged.
#pragma once

#include <filesystem>

#include "engine/render/i_render_backend.h"
#include "engine/render/texture_cache.h"

namespace Engine {

class NullRenderBackend final : public IRenderBackend {
public:
    NullRenderBackend() : textures_(nullptr, {}) {}

    void Render(const RenderFrame&) override { ++frames_; }
    TextureCache& textures() override { return textures_; }
    int64_t framesRendered() const override { return frames_; }

private:
    TextureCache textures_;
    int64_t frames_ = 0;
};

}  // namespace Engine
