/*
 * Builds the JSON text of a progress save. Build turns the fields into plain text and enciphers
 * each value separately, leaving the keys readable, and AppendEncryptedField then adds the run id
 * by editing the finished text. The first value that cannot be enciphered ends the work with an
 * error naming its key, so no partial body is returned.
 */
#include "account/progress/progress_save_body.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "account/session/aes_encryption.h"
#include "account/session/json_fields.h"

namespace Virelo {
namespace {

using Result = Engine::CryptoResult<std::string>;

// Rounds half away from zero (std::round does) at the given number of decimals, then drops trailing zeros.
std::string RoundedText(float value, int decimals) {
    // Only 1 and 2 decimals are supported: any count other than 2 rounds to tenths, whatever
    // precision the format call then prints.
    const double scale = decimals == 2 ? 100.0 : 10.0;
    // The float's exact value decides a tie: 1.25f is exact, so 12.5 rounds to 13 and gives 1.3,
    // but 1.005f lies just below 1.005, so 100.4999995 rounds to 100 and gives 1.
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    // With one or two decimals the text has a point, which stops the loop before it reaches the
    // whole part: "10.00" becomes "10." and then "10".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string ValueObject(const std::string& number) {
    return "{\"value\":" + number + "}";
}

}  // namespace

std::string ProgressSaveBody::F2(float value) {
    return RoundedText(value, 2);
}

std::string ProgressSaveBody::F1(float value) {
    return RoundedText(value, 1);
}

Result ProgressSaveBody::Build(const ProgressSaveFields& fields) {
    // The count has to match the entries: one too many does not compile, but one too few leaves a
    // pair with a null key for the loop below.
    const std::array<std::pair<const char*, std::string>, 13> plain{{
        {"accountId", fields.accountId},
        {"gameId", fields.gameId},
        {"levelNo", std::to_string(fields.levelNo)},
        {"reward", std::to_string(fields.reward)},
        {"cash", std::to_string(fields.cash)},
        {"status", fields.status},
        {"levelResult", std::string(LevelResultName(fields.levelResult))},
        {"damage", ValueObject(F2(fields.damage))},
        {"fireAt", ValueObject(F1(fields.fireRate))},
        {"health", ValueObject(std::to_string(fields.health))},
        {"adWatched", TrueFalse(fields.adWatched)},
        {"cashCollected", std::to_string(fields.cashCollected)},
        {"resetGame", TrueFalse(fields.resetGame)},
    }};
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, text] : plain) {
        Result sealed = AESEncryption::Encrypt(text);
        if (!sealed) return Result::Failure(fmt::format("field {}: {}", key, sealed.error));
        json[key] = std::move(sealed.value);
    }
    return AppendEncryptedField(JsonFields::Dump(json), "runId", fields.runId);
}

Result ProgressSaveBody::AppendEncryptedField(std::string json, std::string_view key,
                                              std::string_view plain) {
    if (plain.empty()) return Result::Success(std::move(json));
    // The last brace closes the outer object, since nested ones end before it. For {"a":"b"} the
    // cut leaves {"a":"b" and the new field follows after a comma.
    const std::size_t brace = json.rfind('}');
    if (brace == std::string::npos) return Result::Failure("the body is not a JSON object");
    Result sealed = AESEncryption::Encrypt(plain);
    if (!sealed) return Result::Failure(fmt::format("field {}: {}", key, sealed.error));
    json.resize(brace);
    // An object with no field yet takes no comma.
    const std::size_t last = json.find_last_not_of(" \t\r\n");
    if (last != std::string::npos && json[last] != '{') json += ',';
    // Neither part is escaped here, so the key and the enciphered text must contain no quotes or
    // backslashes.
    json += fmt::format("\"{}\":\"{}\"}}", key, sealed.value);
    return Result::Success(std::move(json));
}

}  // namespace Virelo
