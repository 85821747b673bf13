/*
 * Keeps an obstacle's health and its displayed text in step, and bases equality and hash alike on
 * health, booster height and drop.
 */
#include "gameplay/editor/savable_obstacle.h"

#include "framework/helpers/hash_combine.h"
#include "gameplay/editor/obstacle_health_text.h"

namespace Virelo {

void SavableObstacle::SetHealth(int value) {
    health_ = value;
    ObstacleHealthText::Write(*gameObject(), value);
}

bool SavableObstacle::FieldsEqual(const AbstractSavable& other) const {
    // Nothing checks the type here; other must already be a SavableObstacle.
    const auto& obstacle = static_cast<const SavableObstacle&>(other);
    return health_ == obstacle.health_ && boosterHeight_ == obstacle.boosterHeight_ && DropEqual(obstacle);
}

size_t SavableObstacle::FieldsHash() const {
    size_t seed = GetDrop().Hash();
    HashCombine(seed, health_);
    HashCombine(seed, boosterHeight_);
    return seed;
}

}  // namespace Virelo
