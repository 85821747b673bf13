/*
 * Reads the load answer, the save answer and a refusal's error body into typed records. The two
 * envelope parsers hand ReadLoadData or ReadShooterData to JsonFields::ParseEnvelope, and those
 * two build on small readers for nested objects. In these readers false or nullopt means a wrong
 * type and travels upwards, so one bad field rejects the whole data object. A nested object that
 * was not sent counts as success and leaves its field unset.
 */
#include "account/progress/progress_records.h"

#include "account/session/json_fields.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;

// The object under the key as it was sent, or null; false for anything but an object.
bool ReadRaw(const Json& object, const char* key, Json& field) {
    const Json* inner = nullptr;
    // ReadObject has three outcomes: false for a wrong type, true with inner still null when
    // nothing was sent, and true with inner pointing at the object.
    if (!JsonFields::ReadObject(object, key, inner)) return false;
    // Copied because inner points into the parsed document, which the record has to outlive.
    if (inner != nullptr) field = *inner;
    return true;
}

bool ReadStat(const Json& object, const char* key, std::optional<UpgradeStat>& stat) {
    const Json* inner = nullptr;
    if (!JsonFields::ReadObject(object, key, inner)) return false;
    // Success with the optional left empty, so a reader of the record can tell a stat that was not
    // sent from one whose price and value are 0.
    if (inner == nullptr) return true;
    UpgradeStat read;
    if (!JsonFields::ReadInt(*inner, "price", read.price) ||
        !JsonFields::ReadFloat(*inner, "value", read.value))
        return false;
    // Assigned only after both reads succeed, so a failed read leaves the caller's optional as it
    // was.
    stat = read;
    return true;
}

bool ReadLevel(const Json& object, std::optional<ServerLevelData>& level) {
    const Json* inner = nullptr;
    if (!JsonFields::ReadObject(object, "latestLevel", inner)) return false;
    if (inner == nullptr) return true;
    ServerLevelData read;
    // Missing keys keep their defaults, so an object holding only levelNo 7 still gives a level
    // record, with reward 0 and an empty status.
    if (!JsonFields::ReadInt(*inner, "levelNo", read.levelNo) ||
        !JsonFields::ReadInt(*inner, "reward", read.reward) ||
        !JsonFields::ReadText(*inner, "status", read.status) ||
        !JsonFields::ReadInt(*inner, "gameplayed", read.gameplayed) ||
        !JsonFields::ReadBool(*inner, "levelCompleted", read.levelCompleted) ||
        !JsonFields::ReadText(*inner, "createdAt", read.createdAt) ||
        !JsonFields::ReadText(*inner, "_id", read.id))
        return false;
    level = std::move(read);
    return true;
}

bool ReadUpgrade(const Json& object, std::optional<UpgradeData>& upgrade) {
    const Json* inner = nullptr;
    if (!JsonFields::ReadObject(object, "latestUpgrade", inner)) return false;
    if (inner == nullptr) return true;
    UpgradeData read;
    // The stats are independent: a latestUpgrade with only damage in it sets damage and leaves
    // fireAt and health empty. An empty object still gives an UpgradeData, with all three stats
    // empty.
    if (!ReadStat(*inner, "damage", read.damage) || !ReadStat(*inner, "fireAt", read.fireAt) ||
        !ReadStat(*inner, "health", read.health))
        return false;
    upgrade = read;
    return true;
}

std::optional<LoadGameData> ReadLoadData(const Json& data) {
    LoadGameData read;
    // The chain stops at the first field of a wrong type, and the partly filled local is dropped
    // with it, so a caller never sees half a load.
    if (!JsonFields::ReadText(data, "accountId", read.accountId) || !ReadLevel(data, read.latestLevel) ||
        !ReadUpgrade(data, read.latestUpgrade) || !JsonFields::ReadInt(data, "cash", read.cash) ||
        !JsonFields::ReadInt(data, "purchasedCash", read.purchasedCash) ||
        !JsonFields::ReadInt(data, "earnedCash", read.earnedCash) ||
        !ReadRaw(data, "upgradeLevels", read.upgradeLevels) ||
        !ReadRaw(data, "upgradeValues", read.upgradeValues))
        return std::nullopt;
    return read;
}

std::optional<ShooterData> ReadShooterData(const Json& data) {
    ShooterData read;
    if (!JsonFields::ReadInt(data, "currentLevel", read.currentLevel) ||
        !JsonFields::ReadInt(data, "purchasedCash", read.purchasedCash) ||
        !JsonFields::ReadInt(data, "earnedCash", read.earnedCash) ||
        !JsonFields::ReadInt(data, "rpCredited", read.rpCredited) ||
        !JsonFields::ReadInt(data, "lossPenalty", read.lossPenalty) ||
        !JsonFields::ReadBool(data, "winAccepted", read.winAccepted) ||
        !ReadRaw(data, "upgradeLevels", read.upgradeLevels) ||
        !ReadRaw(data, "upgradeValues", read.upgradeValues))
        return std::nullopt;
    return read;
}

}  // namespace

std::optional<LoadGameDataResponse> LoadGameDataResponse::Parse(std::string_view body) {
    return JsonFields::ParseEnvelope<LoadGameDataResponse>(body, ReadLoadData);
}

std::optional<ShooterProgressResponse> ShooterProgressResponse::Parse(std::string_view body) {
    return JsonFields::ParseEnvelope<ShooterProgressResponse>(body, ReadShooterData);
}

SaveRefusal SaveRefusal::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return {};
    // Each field on its own: a refusal's code still counts when another field has an odd type.
    SaveRefusal record;
    // The results of these reads are ignored, unlike those in the readers above, where a false
    // ends the parse.
    JsonFields::ReadText(*object, "message", record.message);
    JsonFields::ReadText(*object, "code", record.code);
    JsonFields::ReadText(*object, "reason", record.reason);
    JsonFields::ReadInt(*object, "currentLevel", record.currentLevel);
    return record;
}

}  // namespace Virelo
