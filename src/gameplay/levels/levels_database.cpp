/*
 * Loads the level database and looks up records in it. FromContent fills the record lists first,
 * has LevelContentCheck examine them, and only then reads the levels, because ReadLevel checks a
 * level against the lists this database already holds. LoadLevel goes through the same ReadLevel
 * for a level outside the list, and returns it without adding it to levels.
 */
#include "gameplay/levels/levels_database.h"

#include "engine/content/content_library.h"
#include "gameplay/content/content_lists.h"
#include "gameplay/levels/level_content_check.h"

namespace Virelo {
// The pointer leads to an element of charactersData, so it holds only while the database lives and
// that vector is not changed; the other lookups work alike.
const CharacterData* LevelsDatabase::GetCharacter(std::string_view id) const {
    return FindById(charactersData, id);
}

const GunData* LevelsDatabase::GetGun(std::string_view id) const {
    return FindById(gunsData, id);
}

const RoadData* LevelsDatabase::GetRoad(std::string_view id) const {
    return FindById(roadsData, id);
}

const CameraData* LevelsDatabase::GetCamera(std::string_view id) const {
    return FindById(cameraData, id);
}

const GateData* LevelsDatabase::GetGate(GateType type) const {
    // Gates, like boosters, are matched by their type field instead of an id, so a second record
    // of the same type is not reachable through this lookup.
    return FindBy(gatesData, &GateData::gateType, type);
}

const BoosterData* LevelsDatabase::GetBooster(BoosterType type) const {
    return FindBy(boostersData, &BoosterData::boosterType, type);
}

const EnemyData* LevelsDatabase::GetEnemy(std::string_view id) const {
    return FindById(enemiesData, id);
}

const ObstacleData* LevelsDatabase::GetObstacle(std::string_view id) const {
    return FindById(obstaclesData, id);
}

const EnvironmentData* LevelsDatabase::GetEnvironment(std::string_view id) const {
    return FindById(environmentData, id);
}

const FinishData* LevelsDatabase::GetFinish(std::string_view id) const {
    return FindById(finishData, id);
}

std::shared_ptr<LevelsDatabase> LevelsDatabase::FromContent(const Engine::ContentReader& document) {
    auto database = std::make_shared<LevelsDatabase>();
    database->cameraData = ReadList<CameraData>(document, "cameraData");
    database->boostersData = ReadList<BoosterData>(document, "boostersData");
    database->obstaclesData = ReadList<ObstacleData>(document, "obstaclesData");
    database->enemiesData = ReadList<EnemyData>(document, "enemiesData");
    database->finishData = ReadList<FinishData>(document, "finishData");
    database->roadsData = ReadList<RoadData>(document, "roadsData");
    database->environmentData = ReadList<EnvironmentData>(document, "environmentData");
    database->gatesData = ReadList<GateData>(document, "gatesData");
    database->charactersData = ReadList<CharacterData>(document, "charactersData");
    database->gunsData = ReadList<GunData>(document, "gunsData");
    database->bonusStages = ReadList<BonusStageData>(document, "bonusStages");
    database->defaultEnvironmentSpawnPositionZ =
        document.GetOr("defaultEnvironmentSpawnPositionZ", database->defaultEnvironmentSpawnPositionZ);
    // The member's current value is the fallback, so a document without the key keeps the default
    // from the class, here 5.
    database->defaultPlayerSpawnPositionZ =
        document.GetOr("defaultPlayerSpawnPositionZ", database->defaultPlayerSpawnPositionZ);
    database->defaultContentSpawnPositionZ =
        document.GetOr("defaultContentSpawnPositionZ", database->defaultContentSpawnPositionZ);
    database->defaultContentOffsetZ =
        document.GetOr("defaultContentOffsetZ", database->defaultContentOffsetZ);
    database->defaultCameraDataId = document.GetOr("defaultCameraDataId", database->defaultCameraDataId);
    // Runs before any level is read, so a faulty record is reported as itself and not through a
    // level that places it.
    LevelContentCheck::CheckRecords(*database, document);

    // A level is a file of its own or a record written in place; either way it is checked where it is
    // written, so a fault names the level's own file.
    for (const Engine::ContentReader entry : document.Child("levels")) {
        // A string entry is a path to read through ContentLibrary; any other entry is taken as the
        // level record itself.
        const bool inFile = entry.Json().is_string();
        const Engine::ContentReader record =
            inFile ? Engine::ContentLibrary::Read(entry.Get<std::string>()) : entry;
        database->levels.push_back(database->ReadLevel(record));
    }
    if (database->levels.empty()) document.Child("levels").Fail("must list at least one level");
    return database;
}

std::shared_ptr<LevelData> LevelsDatabase::ReadLevel(const Engine::ContentReader& record) const {
    auto level = std::make_shared<LevelData>(LevelData::FromContent(record));
    // Throws on a fault, so FromContent does not store a level that failed its check.
    LevelContentCheck::CheckLevel(*this, *level, record);
    return level;
}

std::shared_ptr<LevelData> LevelsDatabase::LoadLevel(std::string_view relativePath) const {
    return ReadLevel(Engine::ContentLibrary::Read(relativePath));
}

std::shared_ptr<LevelsDatabase> LevelsDatabase::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
