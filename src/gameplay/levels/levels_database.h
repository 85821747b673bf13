// The level content database, in assets/content/levels_database.json: the levels in play order and the
// content records they place, with the authoring defaults of a new level.
//   {"levels": ["content/levels/level_01.json", ...],   // a level file, or a level record written inline
//    "cameraData": [...], "boostersData": [...], "obstaclesData": [...], "enemiesData": [...],
//    "finishData": [...], "roadsData": [...], "environmentData": [...], "gatesData": [...],
//    "charactersData": [...], "gunsData": [...], "bonusStages": [...],
//    "defaultEnvironmentSpawnPositionZ": 0, "defaultPlayerSpawnPositionZ": 5,
//    "defaultContentSpawnPositionZ": 15, "defaultContentOffsetZ": 10, "defaultCameraDataId":
//    "default_camera"}
//
// Loading checks what the game would otherwise trip on at run time, and stops with a ContentError naming
// the file and JSON path of the fault (LevelContentCheck). The lookups return the first record whose key
// matches exactly, or null, and log nothing: the callers that need a record say what is missing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"
#include "gameplay/content/booster_data.h"
#include "gameplay/content/camera_data.h"
#include "gameplay/content/character_data.h"
#include "gameplay/content/environment_data.h"
#include "gameplay/content/gate_data.h"
#include "gameplay/content/gun_data.h"
#include "gameplay/content/obstacle_data.h"
#include "gameplay/content/road_data.h"
#include "gameplay/levels/level_data.h"

namespace Virelo {

class LevelsDatabase {
public:
    std::vector<std::shared_ptr<LevelData>> levels;
    std::vector<CameraData> cameraData;
    std::vector<BoosterData> boostersData;
    std::vector<ObstacleData> obstaclesData;
    std::vector<EnemyData> enemiesData;
    std::vector<FinishData> finishData;
    std::vector<RoadData> roadsData;
    std::vector<EnvironmentData> environmentData;
    std::vector<GateData> gatesData;
    std::vector<CharacterData> charactersData;
    std::vector<GunData> gunsData;
    std::vector<BonusStageData> bonusStages;
    // Authoring values for the tools that place new content; no game code reads them.
    float defaultEnvironmentSpawnPositionZ = 0.0f;
    float defaultPlayerSpawnPositionZ = 5.0f;
    float defaultContentSpawnPositionZ = 15.0f;
    float defaultContentOffsetZ = 10.0f;
    std::string defaultCameraDataId = "default_camera";

    const CharacterData* GetCharacter(std::string_view id) const;
    const GunData* GetGun(std::string_view id) const;
    const RoadData* GetRoad(std::string_view id) const;
    const CameraData* GetCamera(std::string_view id) const;
    const GateData* GetGate(GateType type) const;
    const BoosterData* GetBooster(BoosterType type) const;
    const EnemyData* GetEnemy(std::string_view id) const;
    const ObstacleData* GetObstacle(std::string_view id) const;
    const EnvironmentData* GetEnvironment(std::string_view id) const;
    // Not lookups of the design, but the level check needs them beside the others.
    const FinishData* GetFinish(std::string_view id) const;

    // A level record checked against this database's records, as the levels of the list are; throws a
    // ContentError at the faulty place. For levels kept outside the play order (test levels).
    std::shared_ptr<LevelData> ReadLevel(const Engine::ContentReader& record) const;
    std::shared_ptr<LevelData> LoadLevel(std::string_view relativePath) const;

    // Throws a ContentError naming the file and path of a bad record, level or reference.
    static std::shared_ptr<LevelsDatabase> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<LevelsDatabase> Load(
        std::string_view relativePath = "content/levels_database.json");
};

}  // namespace Virelo
