/*
 * Builds the enciphered startLevel request and reads its answer, both all or nothing. A field that
 * cannot be enciphered or has the wrong type yields none instead of a partial record, so LevelRuns
 * needs to test only the optional before using the fields.
 */
#include "account/level_runs/level_run_records.h"

#include "account/session/aes_encryption.h"
#include "account/session/json_fields.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;

// Stops at the first field that fails, leaving data partly filled; the caller must then discard
// it.
bool ReadData(const Json& object, StartLevelData& data) {
    return JsonFields::ReadText(object, "runId", data.runId) &&
           JsonFields::ReadInt(object, "levelNo", data.levelNo) &&
           JsonFields::ReadInt(object, "acceptedLevel", data.acceptedLevel) &&
           JsonFields::ReadText(object, "startedAt", data.startedAt) &&
           JsonFields::ReadInt(object, "minWinSeconds", data.minWinSeconds) &&
           JsonFields::ReadInt(object, "validForSeconds", data.validForSeconds) &&
           JsonFields::ReadInt(object, "expiredRunPenalty", data.expiredRunPenalty);
}

}  // namespace

std::optional<std::string> StartLevelRequest::ToEncryptedJson() const {
    // ordered_json keeps the order of insertion; the plain json type would sort the keys.
    nlohmann::ordered_json json;
    // The level number is turned into text first, since Encrypt is given strings: level 12 is
    // enciphered as "12".
    for (const auto& [key, plain] : {std::pair<const char*, std::string>{"accountId", accountId},
                                     {"gameId", gameId},
                                     {"levelNo", std::to_string(levelNo)}}) {
        Engine::CryptoResult<std::string> sealed = AESEncryption::Encrypt(plain);
        if (!sealed) {
            Engine::Debug::LogError(std::string("[LevelRuns] Could not encipher ") + key + ": " +
                                    sealed.error);
            return std::nullopt;
        }
        json[key] = std::move(sealed.value);
    }
    return JsonFields::Dump(json);
}

std::optional<StartLevelResponse> StartLevelResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    StartLevelResponse record;
    // Stays null when the answer has no data, which is still a valid record; OnRunAnswered then
    // finds no run in it.
    const Json* data = nullptr;
    if (!JsonFields::ReadBool(*object, "status", record.status) ||
        !JsonFields::ReadText(*object, "message", record.message) ||
        !JsonFields::ReadText(*object, "code", record.code) ||
        !JsonFields::ReadInt(*object, "currentLevel", record.currentLevel) ||
        !JsonFields::ReadObject(*object, "data", data))
        return std::nullopt;
    if (data != nullptr) {
        StartLevelData run;
        // Damaged data fails the whole answer, so its status and message are lost too.
        if (!ReadData(*data, run)) return std::nullopt;
        record.data = std::move(run);
    }
    return record;
}

}  // namespace Virelo
