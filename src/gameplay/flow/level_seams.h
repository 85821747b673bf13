// The parts of a run the level controller drives that are built elsewhere: the squad and the gameplay
// camera. Each slot does nothing until the scene (or a test) fills it, so a level can be built and cleared
// before those parts exist.
#pragma once

#include <functional>

#include "gameplay/content/content_enums.h"

namespace Engine {
class Transform;
}

namespace Virelo {

class CameraData;

struct LevelSeams {
    // The squad.
    std::function<void()> squadInit = [] {};
    std::function<bool()> squadExists = [] { return false; };
    std::function<Engine::Transform*()> squadTransform = []() -> Engine::Transform* { return nullptr; };
    std::function<void(float)> squadSetSpawnZ = [](float) {};
    std::function<void()> squadReset = [] {};
    std::function<void(CharacterType)> squadStart = [](CharacterType) {};
    std::function<void(CharacterType)> squadRevive = [](CharacterType) {};
    std::function<void(bool)> squadSetMovingSideways = [](bool) {};
    // The gameplay camera: the level's preset, and following the squad.
    std::function<void(const CameraData&)> cameraApply = [](const CameraData&) {};
    std::function<void(Engine::Transform*)> cameraFollow = [](Engine::Transform*) {};

    static LevelSeams& Installed();
    static void Reset();
};

}  // namespace Virelo
