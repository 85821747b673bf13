/*
 * Passes each call to the current world and keeps no state; LoadScene starts the same load as
 * LoadSceneAsync but drops the operation, so callers cannot follow it.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/world.h"

namespace Engine {

Scene SceneManager::GetActiveScene() {
    return World::Current().ActiveScene();
}
int SceneManager::SceneCountInBuildSettings() {
    return World::Current().SceneCount();
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Current().LoadSceneAsync(buildIndex);
}
void SceneManager::LoadScene(int buildIndex) {
    World::Current().LoadSceneAsync(buildIndex);
}

}  // namespace Engine
