// A software-rendered 540x960 frame of a road scene: 200 world shapes (boxes, capsules, spheres, a few
// road strips) seen by a camera behind and above the squad, then 100 UI quads (a third textured). Reported:
// time per frame for the whole draw (gather, paint, rasterise), time for the painting alone (triangles,
// clipping, sorting), and allocations per frame (the frame should allocate nothing once warm).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/world_painter.h"

namespace {

using Engine::ShapeKind;

struct Scene {
    explicit Scene(int shapes) : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 8.0f, -10.0f});
        cameraObject->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
        cameraObject->AddComponent<Engine::Camera>();
        const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Capsule, ShapeKind::Sphere, ShapeKind::Box};
        for (int i = 0; i < shapes; ++i) {
            auto* object = Engine::GameObject::Create("Shape");
            const auto f = static_cast<float>(i);
            if (i % 50 == 0) {
                object->transform()->SetPosition({0.0f, 0.0f, f * 0.5f + 20.0f});
                object->AddComponent<Engine::ShapeRenderer>(ShapeKind::RoadStrip,
                                                            glm::vec3(8.0f, 0.0f, 40.0f));
                continue;
            }
            object->transform()->SetPosition({static_cast<float>(i % 7) - 3.0f, 0.5f, f * 0.4f});
            object->transform()->SetEulerAngles({0.0f, f * 13.0f, 0.0f});
            auto* shape =
                object->AddComponent<Engine::ShapeRenderer>(kinds[i % 4], glm::vec3(0.6f, 1.2f, 0.6f));
            shape->SetSharedMaterial(Engine::Material::Create(
                "Bench", Engine::Color::FromBytes(static_cast<uint8_t>(i * 37), 120, 200)));
        }
    }
    Engine::World world;
};

void SetUpProcess() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes().screen->SetSize(540, 960);
}

void AddUi(Engine::UiDrawList& ui, Engine::TextureHandle texture) {
    for (int i = 0; i < 100; ++i) {
        const auto x = static_cast<float>((i % 10) * 54);
        const auto y = static_cast<float>((i / 10) * 96);
        ui.AddRect(x + 2.0f, y + 2.0f, 50.0f, 40.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.8f},
                   i % 3 == 0 ? texture : Engine::TextureHandle{});
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    SetUpProcess();
    auto video = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen);
    if (video == nullptr) {
        state.SkipWithError("SDL video did not start");
        return;
    }
    {
        Scene scene(static_cast<int>(state.range(0)));
        Engine::Graphics::Install(Engine::SdlRenderBackend::Offscreen({540, 960}, {}));
        const std::vector<uint8_t> pixels(64 * 16 * 4, 200);
        const Engine::TextureHandle texture = Engine::Graphics::Textures().CreateRgba(64, 16, pixels);
        Engine::Graphics::SetUiPass([texture](Engine::UiDrawList& ui) { AddUi(ui, texture); });
        scene.world.SetRenderHook([] { Engine::Graphics::DrawFrame(); });
        scene.world.Step();  // warm: buffers reach their size
        BenchAllocations::StepFrames(state, scene.world, 1, "seconds_per_frame");
        Engine::Graphics::Reset();
    }
}
BENCHMARK(BM_SoftwareFrame)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PaintWorldOnly(benchmark::State& state) {
    SetUpProcess();
    Scene scene(static_cast<int>(state.range(0)));
    Engine::RenderFrame frame;
    Engine::Graphics::BuildFrame(frame);
    Engine::WorldPainter painter;
    size_t triangles = 0;
    for (auto _ : state) {
        const Engine::PaintedWorld& painted = painter.Paint(frame, nullptr);
        triangles = painted.vertices.size() / 3;
        benchmark::DoNotOptimize(painted.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    Engine::Graphics::Reset();
}
BENCHMARK(BM_PaintWorldOnly)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
