// A placed enemy: its health, damage, fire rate (shots per second) and gun ("none" for an unarmed one).
#pragma once

#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "gameplay/levels/abstract_level_data_with_drop.h"

namespace Virelo {

class EnemyLevelData : public AbstractLevelDataWithDrop {
public:
    // The gun id of an enemy that carries no gun.
    static constexpr std::string_view kNoGun = "none";

    float health = 0.0f;
    float damage = 0.0f;
    float fireRate = 0.0f;
    std::string gunId;

    // The fire rate must be above 0: the enemy waits 1 / fireRate seconds between shots.
    static EnemyLevelData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
