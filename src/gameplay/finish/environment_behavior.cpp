/*
 * Moves the piece to its level record's position on init and deactivates its object on clear; Init
 * does not activate the object again, it only sets the position.
 */
#include "gameplay/finish/environment_behavior.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

void EnvironmentBehavior::Init(const AbstractLevelData& data) {
    const auto* record = dynamic_cast<const EnvironmentLevelData*>(&data);
    if (record == nullptr) {
        Engine::Debug::LogError("You are trying to init EnvironmentBehavior with the wrong data!");
        return;
    }
    transform()->SetPosition(record->position);
}

void EnvironmentBehavior::Clear() {
    gameObject()->SetActive(false);
}

}  // namespace Virelo
