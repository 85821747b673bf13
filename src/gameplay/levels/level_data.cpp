/*
 * Builds a level from one content record. Single values fall back to the defaults of a fresh
 * LevelData when their key is absent, and the road elements come from ReadList, one list for each
 * kind. Faults found here are reported on the child reader of the field, so the error points at
 * that field and not at the whole level.
 */
#include "gameplay/levels/level_data.h"

#include "gameplay/content/content_lists.h"

namespace Virelo {
LevelData LevelData::FromContent(const Engine::ContentReader& record) {
    LevelData level;
    level.note = record.GetOr("note", "");
    level.movementMode = ReadEnumOr(record, "movementMode", level.movementMode);
    level.cameraDataId = record.GetOr("cameraDataId", "");
    // Read only when present, so a level without the key keeps Money.
    if (record.Has("rewardCurrency")) level.rewardCurrency = ReadCurrencyType(record.Child("rewardCurrency"));
    level.rewardAmount = record.GetOr("rewardAmount", level.rewardAmount);
    if (level.rewardAmount < 0) record.Child("rewardAmount").Fail("must be 0 or more");
    level.playerSpawnPositionZ = record.GetOr("playerSpawnPositionZ", level.playerSpawnPositionZ);
    level.characterType = ReadEnumOr(record, "characterType", level.characterType);
    // An absent key leaves the optional empty, meaning no override; a key holding "" is an error.
    if (record.Has("overrideBonusStage")) {
        level.overrideBonusStage = record.Get<std::string>("overrideBonusStage");
        if (level.overrideBonusStage->empty()) record.Child("overrideBonusStage").Fail("must not be empty");
    }
    level.gatesData = ReadList<GateLevelData>(record, "gatesData");
    level.boostersData = ReadList<BoosterLevelData>(record, "boostersData");
    level.obstaclesData = ReadList<ObstacleLevelData>(record, "obstaclesData");
    level.enemiesData = ReadList<EnemyLevelData>(record, "enemiesData");
    level.finishLevelData = ReadList<FinishLevelData>(record, "finishLevelData");
    level.roadsData = ReadList<RoadLevelData>(record, "roadsData");
    level.environmentLevelData = ReadList<EnvironmentLevelData>(record, "environmentLevelData");
    return level;
}

}  // namespace Virelo
