#include "app/build_list.h"

#include "app/game_scene.h"
#include "app/startup_scene.h"

namespace Virelo {

std::vector<Engine::SceneDefinition> BuildList(const std::shared_ptr<ProjectInitSettings>& settings,
                                               const GameWorldOptions& options) {
    return {
        {"Startup", [settings](const Engine::Scene&) { BuildStartupScene(settings); }},
        {"Game", [options](const Engine::Scene&) { BuildGameScene(options); }},
    };
}

}  // namespace Virelo
