// The one door to drawing: the installed render backend (a null one until something else is installed),
// its texture cache, the lighting, and the UI pass. DrawFrame is the world's render hook (frame step 7):
// it gathers this frame from the live renderers as the main camera sees them, lets the UI pass fill the
// draw list, and hands both to the backend. Main thread only.
// Install the window's backend after the window and Reset() before the window closes: SDL textures and
// renderers must die before SDL does.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/i_render_backend.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_draw_list.h"

namespace Engine {

class Graphics {
public:
    static void Install(std::unique_ptr<IRenderBackend> backend);
    // Drops the backend, the UI pass and the lighting settings (tests, shutdown).
    static void Reset();
    static IRenderBackend& Backend();
    static TextureCache& Textures() { return Backend().textures(); }

    static void SetLighting(const Lighting& lighting);
    static const Lighting& lighting();

    // Called once per drawn frame with an empty list, after the world is gathered.
    static void SetUiPass(std::function<void(UiDrawList&)> pass);

    // Fills frame with what the main camera sees (screen size from the platform screen); the world part
    // stays empty without a main camera, and the clear colour is then black.
    static void BuildFrame(RenderFrame& frame);
    static void DrawFrame();
    // What the last DrawFrame drew (tests).
    static const RenderFrame& LastFrame();
};

}  // namespace Engine
