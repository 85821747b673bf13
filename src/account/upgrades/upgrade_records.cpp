/*
 * Reads the upgrade records from JSON and writes the purchase's request body.
 * UpgradeResponse::Parse reads the flat fields first, then passes the nested objects to the Read
 * methods of the levels and values; a failure anywhere discards the whole answer.
 */
#include "account/upgrades/upgrade_records.h"

#include "account/session/aes_encryption.h"
#include "account/session/json_fields.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;

// False only for a value of the wrong type; a missing key or null is fine and leaves the field
// empty. That keeps "not sent" apart from a sent 0.
bool ReadOptionalFloat(const Json& object, const char* key, std::optional<float>& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    float value = 0.0f;
    if (!JsonFields::ReadFloat(object, key, value)) return false;
    field = value;
    return true;
}

}  // namespace

// Stages left out stay at -1, but one that fails to read loses all three.
std::optional<UpgradeLevels> UpgradeLevels::Read(const Json& object) {
    UpgradeLevels levels;
    if (!JsonFields::ReadInt(object, "damage", levels.damage) ||
        !JsonFields::ReadInt(object, "fireAt", levels.fireAt) ||
        !JsonFields::ReadInt(object, "health", levels.health))
        return std::nullopt;
    return levels;
}

std::optional<UpgradeValues> UpgradeValues::Read(const Json& object) {
    UpgradeValues values;
    if (!ReadOptionalFloat(object, "damage", values.damage) ||
        !ReadOptionalFloat(object, "fireAt", values.fireAt) ||
        !ReadOptionalFloat(object, "health", values.health))
        return std::nullopt;
    return values;
}

std::optional<UpgradeResponse> UpgradeResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    UpgradeResponse record;
    // These point into the parsed object, which must live until the nested reads below are done;
    // they stay null when the key is absent.
    const Json* levels = nullptr;
    const Json* values = nullptr;
    if (!JsonFields::ReadBool(*object, "success", record.success) ||
        !JsonFields::ReadText(*object, "code", record.code) ||
        !JsonFields::ReadText(*object, "message", record.message) ||
        !JsonFields::ReadText(*object, "type", record.type) ||
        !JsonFields::ReadInt(*object, "level", record.level) ||
        !JsonFields::ReadFloat(*object, "value", record.value) ||
        !JsonFields::ReadInt(*object, "price", record.price) ||
        !JsonFields::ReadObject(*object, "upgradeLevels", levels) ||
        !JsonFields::ReadObject(*object, "upgradeValues", values) ||
        !JsonFields::ReadInt(*object, "purchasedCash", record.purchasedCash) ||
        !JsonFields::ReadInt(*object, "earnedCash", record.earnedCash) ||
        !JsonFields::ReadInt(*object, "required", record.required))
        return std::nullopt;
    // A broken nested record fails the answer even if "success" was true, and the purchase is then
    // treated as refused.
    if (levels != nullptr) {
        record.upgradeLevels = UpgradeLevels::Read(*levels);
        if (!record.upgradeLevels) return std::nullopt;
    }
    if (values != nullptr) {
        record.upgradeValues = UpgradeValues::Read(*values);
        if (!record.upgradeValues) return std::nullopt;
    }
    return record;
}

// Key "damage" at level 2 gives {"type":"damage","fromLevel":2,"accountId":"..."}; at level -1 the
// fromLevel part is left out. The key is not escaped, so it must be plain text, as those from
// KeyOf are.
std::optional<std::string> UpgradeRequestBody(std::string_view key, int fromLevel,
                                              std::string_view accountId) {
    Engine::CryptoResult<std::string> sealed = AESEncryption::Encrypt(accountId);
    if (!sealed) {
        Engine::Debug::LogError("[UpgradeApi] Could not encipher the account id: " + sealed.error);
        return std::nullopt;
    }
    std::string body;
    // The fixed text and the longest level come to 49 characters, so 64 spares the appends a
    // reallocation.
    body.reserve(64 + key.size() + sealed.value.size());
    body.append(R"({"type":")").append(key).append("\"");
    if (fromLevel >= 0) body.append(R"(,"fromLevel":)").append(std::to_string(fromLevel));
    body.append(R"(,"accountId":")").append(sealed.value).append("\"}");
    return body;
}

}  // namespace Virelo
