// What game code calls to load scenes by build index and to read the active scene. The build list and the
// loads belong to the world (core), which tears down and builds objects at activation; this forwards to it.
#pragma once

#include <memory>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace Engine {

class SceneManager {
public:
    static Scene GetActiveScene();
    static int SceneCountInBuildSettings();
    // Loads in the background; activation at the end of a frame once allowed. An index outside the build
    // list logs an error and returns null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // As LoadSceneAsync, activated at the end of this frame.
    static void LoadScene(int buildIndex);
};

}  // namespace Engine
