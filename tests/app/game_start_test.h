// A world that starts the game as main() does: the real fonts and the world prepared as the game
// prepares it (module types, build list, physics layers), with the start-up scene loaded.
#pragma once

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/text/text_service.h"
#include "support/test_world.h"

namespace Virelo {

class GameStartTest : public EngineTest::WorldTest {
protected:
    void StartTheGame() {
        ASSERT_TRUE(Engine::TextService::Init().ok);
        PrepareGameWorld(tw().world());
        tw().world().LoadSceneNow(0);
    }
};

}  // namespace Virelo
