/*
 * Assembles the scene list in a fixed order, with the optional example scene between the other
 * two. The start-up and game builders hold their own copies of what they capture, so they do not
 * depend on the caller's references.
 */
#include "app/build_list.h"

#include "app/ads_example_scene.h"
#include "app/game_scene.h"
#include "app/purchases_example_scene.h"
#include "app/startup_scene.h"

namespace Virelo {
namespace {

Engine::SceneDefinition ExampleSceneDefinition(ExampleScene scene) {
    switch (scene) {
        case ExampleScene::Ads:
            return {"Ads Example", [](const Engine::Scene&) { BuildAdsExampleScene(); }};
        case ExampleScene::Purchases:
            return {"Purchases Example", [](const Engine::Scene&) { BuildPurchasesExampleScene(); }};
    }
    // Reached only for a value outside the enumerators.
    return {"Ads Example", [](const Engine::Scene&) { BuildAdsExampleScene(); }};
}

}  // namespace

std::vector<Engine::SceneDefinition> BuildList(const std::shared_ptr<ProjectInitSettings>& settings,
                                               const GameWorldOptions& options) {
    std::vector<Engine::SceneDefinition> scenes{
        {"Startup", [settings](const Engine::Scene&) { BuildStartupScene(settings); }},
    };
    // With Ads asked for, the list is Startup, Ads Example, Game; without it the game is second.
    if (options.exampleScene) scenes.push_back(ExampleSceneDefinition(*options.exampleScene));
    scenes.push_back({"Game", [options](const Engine::Scene&) { BuildGameScene(options); }});
    return scenes;
}

}  // namespace Virelo
