/*
 * Turns a RenderFrame into SDL draw calls, for a window or for an offscreen surface. Render
 * computes one letterbox and hands it to the world, UI and band steps, which run in that order so
 * that each covers the one before. The world and UI steps share a vertex buffer that each refills,
 * and every step sets the clip rectangle it needs. A null surface marks the window case, which
 * decides between presenting and flushing and leaves the pixel functions nothing to read.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/render/render_frame.h"
#include "engine/render/ui_draw_list.h"

namespace Engine {
namespace {

SDL_Color ToSdl(const Color& color) {
    const auto bytes = color.ToBytes();
    return SDL_Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

SDL_Rect ToSdl(const ScreenRect& rect) {
    return SDL_Rect{rect.x, rect.y, rect.width, rect.height};
}

SDL_Vertex Place(const Letterbox& box, const glm::vec2& position, SDL_Color color, const glm::vec2& uv) {
    const glm::vec2 out = box.LogicalToOutput(position);
    return SDL_Vertex{SDL_FPoint{out.x, out.y}, color, SDL_FPoint{uv.x, uv.y}};
}

// The UI clip rectangle (logical pixels) in output pixels, within the logical screen.
SDL_Rect ClipFor(const std::optional<UiClipRect>& clip, const Letterbox& box, const SDL_Rect& screen) {
    // Without a clip of its own a quad is still held to the logical screen, so it cannot spill
    // onto the letterbox bars.
    if (!clip) return screen;
    const glm::vec2 a = box.LogicalToOutput({static_cast<float>(clip->x), static_cast<float>(clip->y)});
    const glm::vec2 b = box.LogicalToOutput(
        {static_cast<float>(clip->x + clip->width), static_cast<float>(clip->y + clip->height)});
    const SDL_Rect wanted{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                          static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
    SDL_Rect result{0, 0, 0, 0};
    // No overlap gives a zero-sized rectangle, which both callers test for before drawing.
    if (!SDL_IntersectRect(&wanted, &screen, &result)) return SDL_Rect{0, 0, 0, 0};
    return result;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsRenderer,
                                   const std::filesystem::path& spriteFolder)
    : renderer_(renderer),
      surface_(surface),
      ownsRenderer_(ownsRenderer),
      textures_(std::make_unique<TextureCache>(renderer, spriteFolder)) {}

SdlRenderBackend::~SdlRenderBackend() {
    textures_.reset();  // textures die before their renderer
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    // The software renderer draws into this surface, so the surface is freed after it.
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Renderer* renderer,
                                                              const std::filesystem::path& spriteFolder) {
    if (renderer == nullptr) {
        Debug::LogError("[Render] No window renderer to draw with");
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, false, spriteFolder));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(ScreenSize size,
                                                              const std::filesystem::path& spriteFolder) {
    if (size.width <= 0 || size.height <= 0) {
        Debug::LogErrorf("[Render] Cannot draw offscreen at {}x{}", size.width, size.height);
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which PixelAt relies
    // on.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Debug::LogErrorf("[Render] Cannot make a {}x{} surface: {}", size.width, size.height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Debug::LogErrorf("[Render] Cannot make a software renderer: {}", SDL_GetError());
        // No backend owns the surface yet, so this failure path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, true, spriteFolder));
}

void SdlRenderBackend::Render(const RenderFrame& frame) {
    // Counts calls, including those that return below because the output has no size.
    ++frames_;
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 || outputWidth <= 0 ||
        outputHeight <= 0) {
        return;  // minimised: nothing to draw on
    }
    const Letterbox box = Letterbox::Fit({outputWidth, outputHeight}, frame.size);
    const SDL_Rect screen = ToSdl(box.OutputRect());

    SDL_RenderSetClipRect(renderer_, nullptr);
    // Blending is off so that the clear and the background fill overwrite the last frame instead
    // of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &screen);
    // The bands' fill and any geometry without a texture use this mode; textured geometry follows
    // its texture's own blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    DrawWorld(frame, box, screen);
    if (frame.ui != nullptr) DrawUi(*frame.ui, box, screen);
    DrawUnsafeBands(frame, box, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (surface_ == nullptr) {
        SDL_RenderPresent(renderer_);
    } else {
        // SDL may queue draw calls; flushing carries them out so that the surface holds the
        // finished frame when it is read or saved.
        SDL_RenderFlush(renderer_);
    }
}

void SdlRenderBackend::DrawWorld(const RenderFrame& frame, const Letterbox& box, const SDL_Rect& screen) {
    // Only the world is skipped without a camera: the background is already filled and the UI
    // still follows.
    if (!frame.camera) return;
    const PaintedWorld& world = painter_.Paint(frame, textures_.get());
    SDL_RenderSetClipRect(renderer_, &screen);
    vertices_.resize(world.vertices.size());
    for (size_t i = 0; i < world.vertices.size(); ++i) {
        const ScreenVertex& v = world.vertices[i];
        vertices_[i] =
            Place(box, v.position, SDL_Color{v.color[0], v.color[1], v.color[2], v.color[3]}, v.uv);
    }
    // With no index list, each three vertices in a row form a triangle. Batches are drawn in the
    // painter's order, so later ones cover earlier ones.
    for (const PaintedBatch& batch : world.batches) {
        SDL_RenderGeometry(renderer_, textures_->Native(batch.texture), vertices_.data() + batch.firstVertex,
                           static_cast<int>(batch.vertexCount), nullptr, 0);
    }
}

void SdlRenderBackend::DrawUi(const UiDrawList& ui, const Letterbox& box, const SDL_Rect& screen) {
    const auto& quads = ui.quads();
    size_t start = 0;
    while (start < quads.size()) {
        size_t end = start + 1;
        // Only neighbours are merged, which keeps the list order where quads overlap: textures A,
        // A, B, A under one clip take three calls, not two.
        while (end < quads.size() && quads[end].texture == quads[start].texture &&
               quads[end].clip == quads[start].clip) {
            ++end;
        }
        const SDL_Rect clip = ClipFor(quads[start].clip, box, screen);
        // SDL copies the geometry while queueing it, so both buffers can be reused for the next
        // run.
        vertices_.clear();
        indices_.clear();
        for (size_t q = start; q < end; ++q) {
            const UiQuad& quad = quads[q];
            const SDL_Color color = ToSdl(quad.color);
            const int base = static_cast<int>(vertices_.size());
            for (size_t corner = 0; corner < 4; ++corner)
                vertices_.push_back(Place(box, quad.corners[corner], color, quad.uvs[corner]));
            // Two triangles share the diagonal from corner 0 to corner 2. For the second quad of a
            // run base is 4, giving 4, 5, 6 and 4, 6, 7.
            for (int index : {0, 1, 2, 0, 2, 3})
                indices_.push_back(base + index);
        }
        if (clip.w > 0 && clip.h > 0) {
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_RenderGeometry(renderer_, textures_->Native(quads[start].texture), vertices_.data(),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
        }
        start = end;
    }
}

void SdlRenderBackend::DrawUnsafeBands(const RenderFrame& frame, const Letterbox& box,
                                       const SDL_Rect& screen) {
    const ScreenRect& safe = frame.safeArea;
    const int width = frame.size.width;
    const int height = frame.size.height;
    // An empty safe area stands for a fully safe screen, so no bands are drawn.
    if (safe.width <= 0 || safe.height <= 0) return;
    // In logical pixels, y down: above the safe area, below it, and beside it on either side.
    const int top = height - (safe.y + safe.height);
    // The side bands span only the safe height, so no corner is darkened twice. On a 540x960
    // screen with a safe area at y 40 and 860 high, top is 60: the bands cover rows 0 to 60 and
    // 920 to 960, and the side bands have no width if the safe area spans the full width.
    const std::array<UiClipRect, 4> bands = {
        UiClipRect{0, 0, width, top},
        UiClipRect{0, height - safe.y, width, safe.y},
        UiClipRect{0, top, safe.x, safe.height},
        UiClipRect{safe.x + safe.width, top, width - (safe.x + safe.width), safe.height},
    };
    // The last UI run may have left a narrow clip, which would cut the bands off.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kUnsafeBandAlpha);
    for (const UiClipRect& band : bands) {
        if (band.width <= 0 || band.height <= 0) continue;
        const SDL_Rect rect = ClipFor(band, box, screen);
        if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer_, &rect);
    }
}

std::array<uint8_t, 4> SdlRenderBackend::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stepped by pitch, not by width times 4, because SDL may pad each row.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::string SdlRenderBackend::SavePng(const std::filesystem::path& path) const {
    if (surface_ == nullptr) return "only an offscreen picture can be saved";
    if (IMG_SavePNG(surface_, path.c_str()) != 0) return IMG_GetError();
    return {};
}

}  // namespace Engine
