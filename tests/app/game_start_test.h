// A world that starts the game as main() does: the real fonts, the framework's module types, the
// authored start-up settings and the build list, with the start-up scene loaded.
#pragma once

#include <gtest/gtest.h>

#include "app/build_list.h"
#include "engine/text/text_service.h"
#include "framework/startup/init_module_registry.h"
#include "framework/startup/project_init_settings.h"
#include "support/test_world.h"

namespace Virelo {

class GameStartTest : public EngineTest::WorldTest {
protected:
    void StartTheGame() {
        ASSERT_TRUE(Engine::TextService::Init().ok);
        InitModuleRegistry::RegisterFrameworkModules();
        tw().world().SetBuildList(BuildList(ProjectInitSettings::Load()));
        tw().world().LoadSceneNow(0);
    }
};

}  // namespace Virelo
