// A small database that loads cleanly, as JSON, so each test changes the one value it is about: one
// record of every kind, one inline level placing one of each element.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "gameplay/levels/levels_database.h"

namespace GameplayTest {

// Every call parses a new document, so a test may change its copy freely. The level refers to the
// lists above it by id, and the load follows those references: renaming an id on one side only is
// a fault. The second road has no prefab on purpose; no level uses it, so the document still
// loads. Tests address records by position, so inserting a record ahead of another shifts what
// their JSON pointers hit.
inline nlohmann::json SmallDatabase() {
    return nlohmann::json::parse(R"({
        "cameraData": [{"id": "cam"}],
        "boostersData": [{"id": "b_hp", "prefab": "Booster", "boosterType": "Health"},
                         {"id": "b_gun", "prefab": "Booster", "boosterType": "GiveWeapon"}],
        "obstaclesData": [{"id": "crate", "prefab": "Crate"}],
        "enemiesData": [{"id": "grunt", "prefab": "Grunt"}],
        "finishData": [{"id": "finish", "prefab": "Finish"}],
        "roadsData": [{"id": "road", "prefab": "Road", "lengthAlongZ": 50, "roadWidth": 5.4},
                      {"id": "bare_road", "lengthAlongZ": 50, "roadWidth": 5.4}],
        "environmentData": [{"id": "trees", "prefab": "Trees"}],
        "gatesData": [{"id": "g_dmg", "prefab": "Gate", "gateType": "Damage"},
                      {"id": "g_char", "prefab": "Gate", "gateType": "GiveCharacter"}],
        "charactersData": [{"id": "hero", "prefab": "Hero", "isDefault": true}],
        "gunsData": [{"id": "pistol", "prefab": "Pistol", "isDefault": true}],
        "bonusStages": [{"id": "bonus", "prefab": "Bonus"}],
        "levels": [{
            "cameraDataId": "cam",
            "gatesData": [{"id": "g_char", "gateType": "GiveCharacter", "explicitId": "hero", "position": [1, 0, 20]}],
            "boostersData": [{"id": "b_gun", "boosterType": "GiveWeapon", "explicitId": "pistol"}],
            "obstaclesData": [{"id": "crate", "health": 5}],
            "enemiesData": [{"id": "grunt", "health": 3, "damage": 1, "fireRate": 1, "gunId": "pistol"}],
            "finishLevelData": [{"id": "finish"}],
            "roadsData": [{"id": "road"}],
            "environmentLevelData": [{"id": "trees"}]
        }]
    })");
}

// No file is opened for the document itself; the name is only what faults are reported under.
// Entries in "levels" that are paths are read through the content library. An authoring fault
// surfaces from this call as a content error.
inline std::shared_ptr<Virelo::LevelsDatabase> ReadDatabase(const nlohmann::json& document) {
    return Virelo::LevelsDatabase::FromContent(Engine::ContentReader(document, "levels_database.json"));
}

}  // namespace GameplayTest
