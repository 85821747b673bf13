// A loaded scene: its index in the build list, its name, and a handle that is new at every load (so a
// scene loaded twice is two different scenes).
#pragma once

#include <functional>
#include <string>

namespace Engine {

struct Scene {
    int buildIndex = -1;
    std::string name;
    int handle = 0;

    bool IsValid() const { return handle > 0; }
};

// Builds a scene's objects. It runs inside a creation batch: Awake and OnEnable follow once it returns.
using SceneBuilder = std::function<void(const Scene&)>;

struct SceneDefinition {
    std::string name;
    SceneBuilder build;
};

// Objects kept across scene loads live in this pseudo-scene.
inline constexpr int kKeptAcrossLoadsSceneHandle = -1;

}  // namespace Engine
