#include "gameplay/editor/obstacle_health_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {

void ObstacleHealthText::Write(Engine::GameObject& object, int value) {
    const auto* obstacle = object.GetComponent<ObstacleBehavior>();
    if (obstacle == nullptr) {
        Engine::Debug::LogError("ObstacleBehavior not found");
        return;
    }
    Engine::Text* text = obstacle->healthText.Get();
    if (text == nullptr) {
        Engine::Debug::LogError("Field is null");
        return;
    }
    text->SetText(std::to_string(value));
}

}  // namespace Virelo
