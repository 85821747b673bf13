/*
 * Builds fresh progress records and turns stored ones into the JSON parts of answers. A record
 * holds only stage numbers; values and prices are looked up in ProgressRules whenever an answer is
 * built, so a changed table shows at once for existing players. LoadData assembles the full load
 * from the smaller builders, which the save's answer uses too.
 */
#include "backend/progress_json.h"

#include <cmath>

#include "backend/iso_time.h"
#include "backend/progress_rules.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kRecordIdBytes = 12;
// This order is the order of the keys in the answers, since ordered_json keeps insertion order. A
// key added here also needs a branch in StageOf and SetStage and a table in ProgressRules.
constexpr const char* kKeys[] = {"damage", "fireAt", "health"};

}  // namespace

// Sets only the ids and times; levels, balances and stages come from the defaults in
// ProgressRecord. Nothing is stored until the caller writes the record.
ProgressRecord ProgressJson::NewRecord(const std::string& accountId, std::int64_t now) {
    ProgressRecord record;
    record.accountId = accountId;
    record.recordId = RandomText::Hex(kRecordIdBytes);
    record.createdAt = now;
    record.updatedAt = now;
    record.upgradedAt = now;
    return record;
}

// Gives -1 for an unknown key, which ProgressRules::StageOf then rejects as out of range.
std::int64_t ProgressJson::StageOf(const ProgressRecord& record, const std::string& key) {
    if (key == "damage") return record.damageLevel;
    if (key == "fireAt") return record.fireAtLevel;
    if (key == "health") return record.healthLevel;
    return -1;
}

// An unknown key leaves the record as it was, and the stage is not range-checked here.
void ProgressJson::SetStage(ProgressRecord& record, const std::string& key, std::int64_t stage) {
    if (key == "damage") record.damageLevel = stage;
    if (key == "fireAt") record.fireAtLevel = stage;
    if (key == "health") record.healthLevel = stage;
}

nlohmann::ordered_json ProgressJson::StageValue(const std::string& key, std::int64_t stage) {
    const auto found = ProgressRules::StageOf(key, stage);
    // An unknown key or stage shows as 0 instead of failing the whole answer.
    const double value = found ? found->value : 0.0;
    // Health is written as 15, not 15.0; damage at the same stage 2 stays the fraction 1.5.
    if (key == "health") return static_cast<std::int64_t>(std::lround(value));
    return value;
}

nlohmann::ordered_json ProgressJson::Levels(const ProgressRecord& record) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const char* key : kKeys)
        levels[key] = StageOf(record, key);
    return levels;
}

nlohmann::ordered_json ProgressJson::Values(const ProgressRecord& record) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const char* key : kKeys)
        values[key] = StageValue(key, StageOf(record, key));
    return values;
}

nlohmann::ordered_json ProgressJson::StatsWithPrices(const ProgressRecord& record) {
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    for (const char* key : kKeys) {
        const std::int64_t stage = StageOf(record, key);
        const auto found = ProgressRules::StageOf(key, stage);
        // Damage at stage 3 gives price 250 and value 1.8; stage 0 has price 0 because it is never
        // bought.
        stats[key] = {{"price", found ? found->price : 0}, {"value", StageValue(key, stage)}};
    }
    return stats;
}

nlohmann::ordered_json ProgressJson::LoadData(const ProgressRecord& record) {
    // The level part's createdAt is the time of the record's last update, not of its creation.
    nlohmann::ordered_json latestLevel = {{"levelNo", record.levelNo},
                                          {"reward", record.reward},
                                          {"status", record.status},
                                          {"gameplayed", record.gamesPlayed},
                                          {"levelCompleted", record.levelCompleted},
                                          {"createdAt", IsoTime::FromMilliseconds(record.updatedAt)},
                                          {"_id", record.recordId}};
    // The three stat objects come first, then the times and the id join them in the same object.
    // The level and upgrade parts share one recordId.
    nlohmann::ordered_json latestUpgrade = StatsWithPrices(record);
    latestUpgrade["createdAt"] = IsoTime::FromMilliseconds(record.createdAt);
    latestUpgrade["updatedAt"] = IsoTime::FromMilliseconds(record.upgradedAt);
    latestUpgrade["_id"] = record.recordId;

    nlohmann::ordered_json data;
    data["accountId"] = record.accountId;
    data["latestLevel"] = std::move(latestLevel);
    data["latestUpgrade"] = std::move(latestUpgrade);
    data["cash"] = record.cash;
    data["purchasedCash"] = record.purchasedCash;
    data["earnedCash"] = record.earnedCash;
    data["upgradeLevels"] = Levels(record);
    data["upgradeValues"] = Values(record);
    return data;
}

}  // namespace Backend
