// Draws frames with an SDL_Renderer: a window's (presented after each frame) or a software renderer on an
// RGBA32 surface (offscreen, for screenshots with no display). Both go through the same drawing code:
//   1. fit the logical screen into the output (letterbox) and clear the bars black, the screen to the
//      camera's background colour;
//   2. the world, painted by WorldPainter into screen triangles, one SDL_RenderGeometry call per texture
//      batch, clipped to the logical screen (geometry reaches into the guard band past its edges);
//   3. the UI draw list in order, consecutive quads with the same texture and clip rectangle in one call;
//   4. half-dark bands over whatever lies outside the screen's safe area, so a notch given on the command
//      line shows where a phone would hide content.
// Vertices are scaled into output pixels while they are copied into SDL's vertex format.
#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/letterbox.h"
#include "engine/render/i_render_backend.h"
#include "engine/render/texture_cache.h"
#include "engine/render/world_painter.h"

namespace Engine {

class UiDrawList;

class SdlRenderBackend final : public IRenderBackend {
public:
    // The alpha of the black laid over the screen outside its safe area (a notch tried on the desktop).
    static constexpr uint8_t kUnsafeBandAlpha = 128;

    // The window owns the renderer and must outlive this backend.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Renderer* renderer,
                                                       const std::filesystem::path& spriteFolder);
    // A software renderer on a new surface of this size. Null (and an error logged) on failure.
    static std::unique_ptr<SdlRenderBackend> Offscreen(ScreenSize size,
                                                       const std::filesystem::path& spriteFolder);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Render(const RenderFrame& frame) override;
    TextureCache& textures() override { return *textures_; }
    int64_t framesRendered() const override { return frames_; }

    // Offscreen only: the surface drawn on (null for a window).
    SDL_Surface* surface() const { return surface_; }
    // R, G, B, A of a surface pixel, y down from the top; zeros outside the surface or for a window.
    std::array<uint8_t, 4> PixelAt(int x, int y) const;
    // Writes the surface as a PNG. Returns an empty string on success, else the reason.
    std::string SavePng(const std::filesystem::path& path) const;

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsRenderer,
                     const std::filesystem::path& spriteFolder);
    void DrawWorld(const RenderFrame& frame, const Letterbox& box, const SDL_Rect& screen);
    void DrawUi(const UiDrawList& ui, const Letterbox& box, const SDL_Rect& screen);
    // Half-dark bands over the parts of the screen outside the safe area, over everything else.
    void DrawUnsafeBands(const RenderFrame& frame, const Letterbox& box, const SDL_Rect& screen);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool ownsRenderer_;
    std::unique_ptr<TextureCache> textures_;
    WorldPainter painter_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int64_t frames_ = 0;
};

}  // namespace Engine
