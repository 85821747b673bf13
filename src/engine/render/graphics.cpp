/*
 * Keeps all drawing state in one static object and builds each frame from it. DrawFrame refills
 * the stored frame from the main camera, the renderers and the UI pass, then hands it to the
 * backend. The stored frame stays readable through LastFrame until the next draw or Reset.
 */
#include "engine/render/graphics.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/check.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

struct State {
    std::unique_ptr<IRenderBackend> backend;
    Lighting lighting;
    std::function<void(UiDrawList&)> uiPass;
    UiDrawList ui;
    RenderFrame frame;
};

State& Get() {
    ENGINE_ASSERT_MAIN_THREAD();
    static State state;
    return state;
}

}  // namespace

void Graphics::Install(std::unique_ptr<IRenderBackend> backend) {
    // Any previous backend is destroyed here together with its texture cache, so references
    // obtained from Backend() or Textures() must not be kept across this call.
    Get().backend = std::move(backend);
}

void Graphics::Reset() {
    State& state = Get();
    state.backend.reset();
    state.uiPass = nullptr;
    state.lighting = Lighting{};
    state.ui.Clear();
    state.frame = RenderFrame{};
}

IRenderBackend& Graphics::Backend() {
    State& state = Get();
    // Created on demand, so drawing also works after Reset or before any Install.
    if (state.backend == nullptr) state.backend = std::make_unique<NullRenderBackend>();
    return *state.backend;
}

void Graphics::SetLighting(const Lighting& lighting) {
    Get().lighting = lighting;
}

const Lighting& Graphics::lighting() {
    return Get().lighting;
}

void Graphics::SetUiPass(std::function<void(UiDrawList&)> pass) {
    Get().uiPass = std::move(pass);
}

void Graphics::BuildFrame(RenderFrame& frame) {
    State& state = Get();
    frame.ClearDraws();
    frame.size = {PlatformServices::Screen().Width(), PlatformServices::Screen().Height()};
    frame.safeArea = PlatformServices::Screen().SafeArea();
    frame.lighting = state.lighting;
    frame.camera.reset();
    frame.clearColor = Color::Black;
    state.ui.Clear();
    // The frame points at the shared list, so a later BuildFrame, even into another frame,
    // replaces the UI that this one shows.
    frame.ui = &state.ui;

    if (Camera* main = Camera::Main()) {
        frame.camera = main->View();
        frame.clearColor = main->backgroundColor;
        const uint32_t mask = main->cullingMask;
        for (Renderer* renderer : RenderWorld::Instance().renderers()) {
            // Bit n stands for layer n: a mask of 5 draws layers 0 and 2 and skips layer 1. The
            // shift needs a layer from 0 to 31.
            if ((mask & (1u << renderer->gameObject()->layer())) == 0) continue;
            World::Guarded(renderer, "Render", [&] { renderer->Emit(frame); });
        }
    }
    // Outside the camera branch, so the UI is still filled when there is no main camera.
    if (state.uiPass) state.uiPass(state.ui);
}

void Graphics::DrawFrame() {
    State& state = Get();
    BuildFrame(state.frame);
    Backend().Render(state.frame);
}

const RenderFrame& Graphics::LastFrame() {
    return Get().frame;
}

}  // namespace Engine
