// How a generated enemy gets its stats, its gun and its drop.
#pragma once

#include <string>
#include <vector>

#include "framework/value_pairs/duo_float.h"
#include "framework/value_pairs/duo_int.h"
#include "framework/weighted_lists/weighted_list.h"
#include "gameplay/editor/generator/drop_settings.h"

namespace Virelo::LevelEditor {

struct EnemyGenerationSettings {
    std::string enemyId;
    DuoInt health;
    DuoInt damage;
    DuoFloat fireRate;
    std::string gunId;
    std::vector<WeightedItem<DropSettings>> dropSettings;

    WeightedList<DropSettings> DropWeightedList() const { return WeightedList<DropSettings>(dropSettings); }
    // A weighted pick; an empty list logs the weighted list's error and gives a default drop.
    DropSettings PickDrop() const { return DropWeightedList().GetRandomItem(); }
};

}  // namespace Virelo::LevelEditor
