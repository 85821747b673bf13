// A test world that draws: SDL's offscreen driver, a software renderer on a small surface installed as the
// render backend, and flat lighting (ambient 1) so a lit face shows its material colour exactly. Step()
// runs a frame through the world's render hook, as the game does; Pixel reads what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/render/shape_renderer.h"
#include "support/test_world.h"

namespace EngineTest {

using Rgba = std::array<uint8_t, 4>;

inline Rgba Bytes(const Engine::Color& color) {
    return color.ToBytes();
}

class OffscreenWorld : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 300;
    const Engine::Color background = Engine::Color::FromBytes(10, 20, 30);

    void SetUp() override {
        std::string error;
        video_ = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen, &error);
        ASSERT_NE(video_, nullptr) << error;
        tw_.platform().screen->SetSize(kWidth, kHeight);
        UseSurface({kWidth, kHeight});
        Engine::Graphics::SetLighting(Engine::Lighting{{0.0f, -1.0f, 0.0f}, 1.0f, 0.0f});
        tw_.world().SetRenderHook([] { Engine::Graphics::DrawFrame(); });
    }
    void TearDown() override {
        Engine::Graphics::Reset();  // SDL objects die before SDL
        backend_ = nullptr;
    }

    // Replaces the backend with one drawing on a surface of this size.
    void UseSurface(Engine::ScreenSize size) {
        auto backend = Engine::SdlRenderBackend::Offscreen(size, spriteFolder());
        ASSERT_NE(backend, nullptr);
        backend_ = backend.get();
        Engine::Graphics::Install(std::move(backend));
    }

    std::filesystem::path spriteFolder() { return tw_.platform().dataFolder / "sprites"; }

    Engine::Camera* MakeCamera(glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
        auto* object = Engine::GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->backgroundColor = background;
        return camera;
    }

    Engine::ShapeRenderer* MakeShape(Engine::ShapeKind kind, glm::vec3 position, glm::vec3 size,
                                     Engine::Color color) {
        auto* object = Engine::GameObject::Create("Shape");
        object->transform()->SetPosition(position);
        auto* shape = object->AddComponent<Engine::ShapeRenderer>(kind, size);
        shape->SetSharedMaterial(Engine::Material::Create("Test", color));
        return shape;
    }

    void Step(int frames = 1) { tw_.Step(frames); }

    // Surface pixel, y down from the top.
    Rgba Pixel(int x, int y) const { return backend_->PixelAt(x, y); }
    // Pixel under a screen point as the camera reports it (origin bottom-left, y up).
    Rgba PixelAtScreenPoint(const glm::vec3& screen) const {
        return Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    TestWorld& tw() { return tw_; }
    Engine::SdlRenderBackend& backend() { return *backend_; }

private:
    TestWorld tw_;
    std::unique_ptr<Engine::SdlVideo> video_;
    Engine::SdlRenderBackend* backend_ = nullptr;
};

}  // namespace EngineTest
