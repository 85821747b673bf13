/*
 * Makes a record's drops one by one, all sharing one amount computed up front, and counts those
 * that succeed.
 */
#include "gameplay/obstacles/road_drops.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "gameplay/drops/drop.h"
#include "gameplay/drops/i_dropable_item.h"
#include "gameplay/levels/abstract_level_data_with_drop.h"

namespace Virelo {

int RoadDrops::ItemAmount(float dropItemValue) {
    if (std::isnan(dropItemValue)) return 0;
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    const float truncated = std::trunc(dropItemValue);
    // 2^31 is exact in float; the largest float below it converts safely.
    constexpr float kLimit = 2147483648.0f;
    // The two comparisons differ because 2^31 does not fit an int while -2^31 does, so exactly
    // -2^31 passes through to the cast.
    if (truncated >= kLimit) return std::numeric_limits<int>::max();
    if (truncated < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

int RoadDrops::Spawn(const AbstractLevelDataWithDrop& record, const glm::vec3& position,
                     DropFallingStyle style, const SpawnedCallback& onSpawned) {
    if (record.dropType == DropableItemType::None) return 0;
    const DropData data{record.dropType, record.dropCurrencyType, ItemAmount(record.DropItemValue())};
    int made = 0;
    // A count of zero or less makes nothing.
    for (int i = 0; i < record.dropItemsCount; ++i) {
        Engine::GameObject* object = Drop::Spawn(data, position, glm::vec3(0.0f), style, -1.0f, false);
        IDropableItem* item = object != nullptr ? object->GetComponent<IDropableItem>() : nullptr;
        if (item == nullptr) {
            Engine::Debug::LogWarningf("Drop {} of {} for '{}' was not made; it is skipped", i + 1,
                                       record.dropItemsCount, record.id);
            continue;
        }
        ++made;
        // Runs inside the loop, so the callback sees each drop before the next one is spawned.
        if (onSpawned) onSpawned(*item);
    }
    return made;
}

}  // namespace Virelo
