/*
 * Checks loaded content against itself and reports a fault at the node it came from. CheckRecords
 * looks at the database lists on their own, and CheckLevel holds one level against those lists.
 * Both use the shared templates, which pair a list in memory with the key it was read from. Fail
 * must not return: it ends the check with a ContentError, so the first fault found is the one
 * reported, and code after it may rely on the condition having held.
 */
#include "gameplay/levels/level_content_check.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "gameplay/content/content_lists.h"
#include "gameplay/levels/levels_database.h"

namespace Virelo {
namespace {

// The node at key, or the record itself when the key is absent, so a missing value is reported at the
// record that lacks it.
Engine::ContentReader At(const Engine::ContentReader& record, std::string_view key) {
    return record.Has(key) ? record.Child(key) : record;
}

template <typename Record>
void CheckUniqueIds(const std::vector<Record>& records, const Engine::ContentReader& document,
                    std::string_view key) {
    // Compares each record with the ones before it, so the later duplicate is reported and the
    // message points to the earlier. For ids a, b, a under gatesData the fault is at entry 2 and
    // names /gatesData/0. The work grows with the square of the list: 100 records take 4950
    // comparisons.
    for (size_t i = 0; i < records.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (records[i].id == records[j].id)
                document.Child(key).At(i).Child("id").Fail(
                    fmt::format("repeats the id \"{}\" of /{}/{}", records[i].id, key, j));
        }
    }
}

// Each element's id names a record of its kind that has a template to place.
template <typename Element, typename Record>
void CheckElementIds(const std::vector<Element>& elements, const std::vector<Record>& records,
                     const Engine::ContentReader& level, std::string_view key, std::string_view kind) {
    // An empty list never reaches the Child call, so a level may leave the key out for kinds it
    // does not use.
    for (size_t i = 0; i < elements.size(); ++i) {
        // Element i is taken to come from entry i of the list at key. Reading must therefore keep
        // the file's order and skip no entry, or the fault is reported at the wrong element.
        const Engine::ContentReader id = level.Child(key).At(i).Child("id");
        const Record* found = FindById(records, elements[i].id);
        if (found == nullptr) id.Fail(fmt::format("names no {} of the database", kind));
        // Dereferencing found relies on Fail above having thrown for a null record.
        if (found->prefab.empty())
            id.Fail(fmt::format("names the {} \"{}\", which has no prefab", kind, found->id));
    }
}

// The give kinds name the character or gun they give; a division needs a divisor.
template <typename Element, typename Type>
void CheckPickables(const LevelsDatabase& database, const std::vector<Element>& elements, Type Element::*type,
                    const Engine::ContentReader& level, std::string_view key) {
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        const Engine::ContentReader record = level.Child(key).At(i);
        // Gates and boosters have separate enum types, so the kind is reached through a member
        // pointer and compared by name. If either enum's text for these kinds changes, the strings
        // below must change with it, or the check silently stops applying.
        const std::string_view typeName = EnumName(element.*type);
        if (typeName == "GiveCharacter" && database.GetCharacter(element.explicitId) == nullptr)
            At(record, "explicitId").Fail("must name a character of charactersData");
        if (typeName == "GiveWeapon" && database.GetGun(element.explicitId) == nullptr)
            At(record, "explicitId").Fail("must name a gun of gunsData");
        // Tested for every kind of gate or booster, not just the give kinds. Only zero is refused:
        // a divisor of 0.5 or -2 passes.
        if (element.operationType == OperationType::Divide && element.numericalValue == 0.0f)
            At(record, "numericalValue").Fail("must not be 0 for a Divide operation");
    }
}

}  // namespace

// The keys repeat the names of the lists in the database file, since they are used to find the
// faulty node again. A new kind of record needs its own line here to have its ids checked.
void LevelContentCheck::CheckRecords(const LevelsDatabase& database, const Engine::ContentReader& document) {
    CheckUniqueIds(database.cameraData, document, "cameraData");
    CheckUniqueIds(database.boostersData, document, "boostersData");
    CheckUniqueIds(database.obstaclesData, document, "obstaclesData");
    CheckUniqueIds(database.enemiesData, document, "enemiesData");
    CheckUniqueIds(database.finishData, document, "finishData");
    CheckUniqueIds(database.roadsData, document, "roadsData");
    CheckUniqueIds(database.environmentData, document, "environmentData");
    CheckUniqueIds(database.gatesData, document, "gatesData");
    CheckUniqueIds(database.charactersData, document, "charactersData");
    CheckUniqueIds(database.gunsData, document, "gunsData");
    CheckUniqueIds(database.bonusStages, document, "bonusStages");
    if (database.bonusStages.empty()) At(document, "bonusStages").Fail("must list at least one bonus stage");
    // One default is enough and several are accepted; the loop only asks whether any gun has the
    // flag.
    bool hasDefaultGun = false;
    for (const GunData& gun : database.gunsData)
        hasDefaultGun = hasDefaultGun || gun.isDefault;
    if (!hasDefaultGun) At(document, "gunsData").Fail("must hold a gun with isDefault");
    for (size_t i = 0; i < database.charactersData.size(); ++i) {
        const CharacterData& character = database.charactersData[i];
        // lockedGunId is looked at only when the lock is on, so an unlocked character may carry
        // any value there.
        if (character.isGunLocked && database.GetGun(character.lockedGunId) == nullptr)
            At(document.Child("charactersData").At(i), "lockedGunId").Fail("must name a gun of gunsData");
    }
}

void LevelContentCheck::CheckLevel(const LevelsDatabase& database, const LevelData& level,
                                   const Engine::ContentReader& record) {
    if (database.GetCamera(level.cameraDataId) == nullptr)
        At(record, "cameraDataId").Fail(fmt::format("names no camera preset: \"{}\"", level.cameraDataId));
    // Needed besides the element checks below, which pass an empty list without looking at
    // anything. LevelController takes the last road of the list and cannot load a level that has
    // none.
    if (level.roadsData.empty()) At(record, "roadsData").Fail("must list at least one road");
    if (level.finishLevelData.empty()) At(record, "finishLevelData").Fail("must list at least one finish");
    bool hasDefaultCharacter = false;
    // Both conditions must hold for the same character. If the level asks for type B, a default of
    // type A together with a non-default of type B is still a fault.
    for (const CharacterData& character : database.charactersData)
        hasDefaultCharacter =
            hasDefaultCharacter || (character.isDefault && character.characterType == level.characterType);
    if (!hasDefaultCharacter)
        At(record, "characterType")
            .Fail(fmt::format("has no default character of type \"{}\" in charactersData",
                              EnumName(level.characterType)));

    // The quoted key is the level's own and can differ from the database list's name:
    // finishLevelData is checked against finishData, and environmentLevelData against
    // environmentData.
    CheckElementIds(level.gatesData, database.gatesData, record, "gatesData", "gate");
    CheckElementIds(level.boostersData, database.boostersData, record, "boostersData", "booster");
    CheckElementIds(level.obstaclesData, database.obstaclesData, record, "obstaclesData", "obstacle");
    CheckElementIds(level.enemiesData, database.enemiesData, record, "enemiesData", "enemy");
    CheckElementIds(level.finishLevelData, database.finishData, record, "finishLevelData", "finish");
    CheckElementIds(level.roadsData, database.roadsData, record, "roadsData", "road");
    CheckElementIds(level.environmentLevelData, database.environmentData, record, "environmentLevelData",
                    "environment piece");
    // Only gates and boosters carry a give kind and an operation, so the other elements need no
    // such pass.
    CheckPickables(database, level.gatesData, &GateLevelData::gateType, record, "gatesData");
    CheckPickables(database, level.boostersData, &BoosterLevelData::boosterType, record, "boostersData");
    for (size_t i = 0; i < level.enemiesData.size(); ++i) {
        const std::string& gunId = level.enemiesData[i].gunId;
        // The no-gun word is tested first, so it is not looked up as a gun id. The reader goes
        // straight to the gunId node, because EnemyLevelData reads that key without a fallback.
        if (gunId != EnemyLevelData::kNoGun && database.GetGun(gunId) == nullptr)
            record.Child("enemiesData")
                .At(i)
                .Child("gunId")
                .Fail("must name a gun of gunsData or be \"none\"");
    }
}

}  // namespace Virelo
