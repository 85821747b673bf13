/*
 * Builds an enemy from its content record: drop fields first, then fighting values without
 * fallbacks.
 */
#include "gameplay/levels/enemy_level_data.h"

namespace Virelo {

EnemyLevelData EnemyLevelData::FromContent(const Engine::ContentReader& record) {
    EnemyLevelData enemy;
    enemy.ReadWithDrop(record);
    enemy.health = record.Get<float>("health");
    enemy.damage = record.Get<float>("damage");
    enemy.fireRate = record.Get<float>("fireRate");
    // The negated comparison also catches NaN, which a test for 0 or less would let through.
    if (!(enemy.fireRate > 0.0f)) record.Child("fireRate").Fail("must be above 0");
    enemy.gunId = record.Get<std::string>("gunId");
    return enemy;
}

}  // namespace Virelo
