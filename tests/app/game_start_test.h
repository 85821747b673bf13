// A world that starts the game as main() does: the real fonts and the world prepared as the game
// prepares it (module types, build list, physics layers), with the start-up scene loaded.
#pragma once

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/input/input.h"
#include "engine/text/text_service.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace Virelo {

class GameStartTest : public EngineTest::WorldTest {
protected:
    void StartTheGame() {
        ASSERT_TRUE(Engine::TextService::Init().ok);
        PrepareGameWorld(tw().world());
        tw().world().LoadSceneNow(0);
    }

    // A tap in the middle of a button's rectangle on screen.
    void Tap(Engine::Component& button) {
        auto* rect = static_cast<Engine::RectTransform*>(button.transform());
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }
};

}  // namespace Virelo
