#include "account/session/session_records.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Virelo {
namespace {

using Ordered = nlohmann::ordered_json;

// Compact; text that is not valid UTF-8 is written with replacement characters instead of throwing.
std::string Dump(const Ordered& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parsed without exceptions; nullopt for anything but a JSON object.
std::optional<nlohmann::json> ParseObject(std::string_view body) {
    nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Each reader leaves the field alone when the key is missing or null and fails on a wrong type.
bool ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

bool ReadBool(const nlohmann::json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    field = it->get<bool>();
    return true;
}

bool ReadInt(const nlohmann::json& object, const char* key, int& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        field = static_cast<int>(value);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

}  // namespace

std::string RefreshRequest::ToJson() const {
    Ordered json;
    json["refreshToken"] = refreshToken;
    return Dump(json);
}

std::string TokenResponse::ToJson() const {
    Ordered json;
    json["success"] = success;
    json["code"] = code;
    json["message"] = message;
    json["accessToken"] = accessToken;
    json["refreshToken"] = refreshToken;
    json["expiresIn"] = expiresIn;
    json["accountId"] = accountId;
    json["userName"] = userName;
    json["tokenAmount"] = tokenAmount;
    return Dump(json);
}

std::optional<TokenResponse> TokenResponse::Parse(std::string_view body) {
    const std::optional<nlohmann::json> object = ParseObject(body);
    if (!object) return std::nullopt;
    TokenResponse record;
    const bool read =
        ReadBool(*object, "success", record.success) && ReadText(*object, "code", record.code) &&
        ReadText(*object, "message", record.message) &&
        ReadText(*object, "accessToken", record.accessToken) &&
        ReadText(*object, "refreshToken", record.refreshToken) &&
        ReadInt(*object, "expiresIn", record.expiresIn) && ReadText(*object, "accountId", record.accountId) &&
        ReadText(*object, "userName", record.userName) && ReadInt(*object, "tokenAmount", record.tokenAmount);
    if (!read) return std::nullopt;
    return record;
}

std::string ErrorBody::ToJson() const {
    Ordered json;
    json["code"] = code;
    json["message"] = message;
    return Dump(json);
}

std::optional<ErrorBody> ErrorBody::Parse(std::string_view body) {
    const std::optional<nlohmann::json> object = ParseObject(body);
    if (!object) return std::nullopt;
    ErrorBody record;
    if (!ReadText(*object, "code", record.code) || !ReadText(*object, "message", record.message))
        return std::nullopt;
    return record;
}

}  // namespace Virelo
