// How a generated obstacle gets its health, a second obstacle beside it, a booster on top and its drop.
#pragma once

#include <string>
#include <vector>

#include "framework/value_pairs/duo_int.h"
#include "framework/weighted_lists/weighted_list.h"
#include "gameplay/editor/generator/drop_settings.h"

namespace Virelo::LevelEditor {

struct ObstacleGenerationSettings {
    std::string obstacleId;
    DuoInt obstacleHealth;
    float doubleObstacleChance = 0.0f;
    float chanceToSpawnBoosterOnTop = 0.0f;
    std::vector<WeightedItem<DropSettings>> dropSettings;

    WeightedList<DropSettings> DropWeightedList() const { return WeightedList<DropSettings>(dropSettings); }
    // A weighted pick, or a default drop when the list is empty.
    DropSettings PickDrop() const {
        if (dropSettings.empty()) return {};
        return DropWeightedList().GetRandomItem();
    }
};

}  // namespace Virelo::LevelEditor
