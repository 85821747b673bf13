// One hand-authored level: how the squad moves, the camera preset, the reward, where the squad starts,
// the kind of its characters, an optional bonus stage of its own, and the elements on its road in list
// order. A new level moves Classic and pays 20 Money, with nothing on its road.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/abstract_level_data.h"
#include "gameplay/levels/booster_level_data.h"
#include "gameplay/levels/enemy_level_data.h"
#include "gameplay/levels/gate_level_data.h"
#include "gameplay/levels/obstacle_level_data.h"

namespace Virelo {

class LevelData {
public:
    std::string note;
    MovementModeType movementMode = MovementModeType::Classic;
    std::string cameraDataId;
    CurrencyType rewardCurrency = CurrencyType::Money;
    int rewardAmount = 20;  // before the per-level cap
    float playerSpawnPositionZ = 0.0f;
    CharacterType characterType = CharacterType::Humanoid;
    std::optional<std::string> overrideBonusStage;  // a template name
    std::vector<GateLevelData> gatesData;
    std::vector<BoosterLevelData> boostersData;
    std::vector<ObstacleLevelData> obstaclesData;
    std::vector<EnemyLevelData> enemiesData;
    std::vector<FinishLevelData> finishLevelData;
    std::vector<RoadLevelData> roadsData;
    std::vector<EnvironmentLevelData> environmentLevelData;

    int RewardAmount() const { return rewardAmount; }

    // The record as written; whether its ids name content is the database's check. A negative reward
    // is a content error.
    static LevelData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
