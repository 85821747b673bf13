// The authored settings of a random level generator: how many lines, how many elements per line, the
// chance of each kind of element and how each is made, the road and environment, and the difficulty.
#pragma once

#include <string>
#include <vector>

#include "framework/toggles/toggle_type.h"
#include "gameplay/editor/generator/booster_generation_settings.h"
#include "gameplay/editor/generator/difficulty_settings.h"
#include "gameplay/editor/generator/enemy_generation_settings.h"
#include "gameplay/editor/generator/explicit_gate_and_booster_settings.h"
#include "gameplay/editor/generator/gate_generation_settings.h"
#include "gameplay/editor/generator/obstacle_generation_settings.h"
#include "gameplay/editor/level_data_picker_attribute.h"

namespace Virelo::LevelEditor {

// Where a line's only element stands across the road.
enum class SingleItemSpawnPositionType { Random = 0, Center = 1, Sides = 2 };

struct LevelGeneratorDatabase {
    int linesAmount = 10;
    FloatToggle overrideLineOffset;
    float singleElementPerLineChance = 0.0f;
    SingleItemSpawnPositionType singleItemSpawnPositionType = SingleItemSpawnPositionType::Random;
    float twoElementsPerLineChance = 0.0f;
    float thereElementsPerLineChance = 0.0f;

    float gatesChance = 0.0f;
    float characterGateChance = 0.0f;
    std::vector<ExplicitGateAndBoosterSettings> characterGateOptions;
    float weaponGateChance = 0.0f;
    std::vector<ExplicitGateAndBoosterSettings> weaponGateOptions;
    float healthGateChance = 0.0f;
    GateGenerationSettings healthGateSettings;
    float damageGateChance = 0.0f;
    GateGenerationSettings damageGateSettings;
    float fireRateGateChance = 0.0f;
    GateGenerationSettings fireRateGateSettings;
    float rangeGateChance = 0.0f;
    GateGenerationSettings rangeGateSettings;
    float moneyGateChance = 0.0f;
    GateGenerationSettings moneyGateSettings;

    float boostersChance = 0.0f;
    float characterBoosterChance = 0.0f;
    std::vector<ExplicitGateAndBoosterSettings> characterBoosterOptions;
    float weaponBoosterChance = 0.0f;
    std::vector<ExplicitGateAndBoosterSettings> weaponBoosterOptions;
    float healthBoosterChance = 0.0f;
    BoosterGenerationSettings healthBoosterSettings;
    float damageBoosterChance = 0.0f;
    BoosterGenerationSettings damageBoosterSettings;
    float fireRateBoosterChance = 0.0f;
    BoosterGenerationSettings fireRateBoosterSettings;
    float rangeBoosterChance = 0.0f;
    BoosterGenerationSettings rangeBoosterSettings;

    float obstaclesChance = 0.0f;
    ObstacleGenerationSettings obstacleGenerationSettings;
    float enemiesChance = 0.0f;
    EnemyGenerationSettings enemyGenerationSettings;

    std::string roadType;
    static constexpr LevelDataPickerAttribute kRoadTypePicker{LevelDataType::Road};
    std::string environmentType;
    static constexpr LevelDataPickerAttribute kEnvironmentTypePicker{LevelDataType::Environment};
    DifficultySettings difficultySettings;

    // No line is laid out with a single element.
    bool HasNoSingleElements() const;
};

}  // namespace Virelo::LevelEditor
