#include "app/build_list.h"

namespace Virelo {

std::vector<Engine::SceneDefinition> BuildList() {
    // Both scenes are empty until the start-up modules and the game flow are built.
    return {
        {"Startup", [](const Engine::Scene&) {}},
        {"Game", [](const Engine::Scene&) {}},
    };
}

}  // namespace Virelo
