/*
 * Builds a level record from the component's fields and feeds it to the sibling obstacle's Init,
 * which copies it.
 */
#include "gameplay/obstacles/obstacle_initer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {

void ObstacleIniter::Start() {
    auto* obstacle = gameObject()->GetComponent<ObstacleBehavior>();
    if (obstacle == nullptr) return;
    ObstacleLevelData record;
    record.dropItemsCount = 1;
    record.SetHealth(health);
    record.boosterHeight = boosterHeight;
    // Init writes this position back to the transform, so the obstacle stays where it stands.
    record.position = transform()->position();
    record.dropType = dropType;
    record.dropCurrencyType = dropCurrencyType;
    // NaN fails the comparison and pays nothing, like a negative amount.
    record.SetDropItemValue(dropAmount > 0.0f ? dropAmount : 0.0f);
    obstacle->Init(record);
}

}  // namespace Virelo
