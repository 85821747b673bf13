// The game started as main() does and drawn for real on SDL's software renderer, offscreen, so a test can
// read the pixels a player would see. SDL's objects are released before SDL itself.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/fake_screen.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {

class DrawnGameTest : public GameStartTest {
protected:
    // Starts the drawn game on a width x height screen and waits past the loading screen to the menu.
    void StartDrawnAtTheMenu(int width, int height, const GameWorldOptions& options = {}) {
        std::string error;
        video_ = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen, &error);
        ASSERT_NE(video_, nullptr) << error;
        tw().platform().screen->SetSize(width, height);
        auto backend = Engine::SdlRenderBackend::Offscreen({width, height}, KESTRUN_SPRITES_DIR);
        ASSERT_NE(backend, nullptr);
        backend_ = backend.get();
        Engine::Graphics::Install(std::move(backend));
        Engine::UiSystem::InstallUiPass();
        StartTheGame(options);
        if (HasFatalFailure()) return;
        StepSeconds(3.0);  // the loading screen has gone
        PassTheLoginPanel();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    }
    void TearDown() override { Engine::Graphics::Reset(); }

    std::unique_ptr<Engine::SdlVideo> video_;
    Engine::SdlRenderBackend* backend_ = nullptr;
};

}  // namespace Virelo
