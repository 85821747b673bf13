/*
 * Writes a number into an obstacle's health text, which it finds through one replaceable lookup
 * shared by the whole program. Write logs an error and changes nothing when the obstacle or its
 * text is missing.
 */
#include "gameplay/editor/obstacle_health_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {
namespace {

// Puts the default lookup back at the earliest startup stage, so a replacement must be installed
// after that.
const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "ObstacleHealthText.Reset",
                                                   [] { ObstacleHealthText::Reset(); });

ObstacleHealthText::Found FindOnObstacle(Engine::GameObject& object) {
    return {object.GetComponent<ObstacleBehavior>() != nullptr, nullptr};
}

}  // namespace

ObstacleHealthText::Lookup& ObstacleHealthText::Installed() {
    // Built on the first call, so it is ready whatever order static objects are initialised in.
    static Lookup lookup = FindOnObstacle;
    return lookup;
}

void ObstacleHealthText::Reset() {
    Installed() = FindOnObstacle;
}

void ObstacleHealthText::Write(Engine::GameObject& object, int value) {
    // Calling an empty std::function would throw, so an empty lookup is treated as no obstacle
    // found.
    const Found found = Installed() ? Installed()(object) : Found{};
    if (!found.hasObstacle) {
        Engine::Debug::LogError("ObstacleBehavior not found");
        return;
    }
    if (found.text == nullptr) {
        Engine::Debug::LogError("Field is null");
        return;
    }
    found.text->SetText(std::to_string(value));
}

}  // namespace Virelo
