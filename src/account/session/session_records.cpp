#include "account/session/session_records.h"

#include "account/session/json_fields.h"

namespace Virelo {
namespace {

using Ordered = nlohmann::ordered_json;
using JF = JsonFields;

}  // namespace

std::string RefreshRequest::ToJson() const {
    Ordered json;
    json["refreshToken"] = refreshToken;
    return JF::Dump(json);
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
    return JF::Dump(json);
}

std::optional<TokenResponse> TokenResponse::Parse(std::string_view body) {
    const std::optional<nlohmann::json> object = JF::ParseObject(body);
    if (!object) return std::nullopt;
    TokenResponse record;
    const bool read = JF::ReadBool(*object, "success", record.success) &&
                      JF::ReadText(*object, "code", record.code) &&
                      JF::ReadText(*object, "message", record.message) &&
                      JF::ReadText(*object, "accessToken", record.accessToken) &&
                      JF::ReadText(*object, "refreshToken", record.refreshToken) &&
                      JF::ReadInt(*object, "expiresIn", record.expiresIn) &&
                      JF::ReadText(*object, "accountId", record.accountId) &&
                      JF::ReadText(*object, "userName", record.userName) &&
                      JF::ReadInt(*object, "tokenAmount", record.tokenAmount);
    if (!read) return std::nullopt;
    return record;
}

std::string ErrorBody::ToJson() const {
    Ordered json;
    json["code"] = code;
    json["message"] = message;
    return JF::Dump(json);
}

std::optional<ErrorBody> ErrorBody::Parse(std::string_view body) {
    const std::optional<nlohmann::json> object = JF::ParseObject(body);
    if (!object) return std::nullopt;
    ErrorBody record;
    if (!JF::ReadText(*object, "code", record.code) || !JF::ReadText(*object, "message", record.message))
        return std::nullopt;
    return record;
}

}  // namespace Virelo
