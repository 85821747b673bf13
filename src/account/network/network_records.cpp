#include "account/network/network_records.h"

#include "account/session/json_fields.h"
#include "framework/helpers/int_text.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// The balance is text holding an integer; a plain number is taken by its value, since a server that sends
// the balance as a number still names the account's tokens.
bool ReadAmountText(const Json& object, std::string& field) {
    const auto it = object.find("tokenAmount");
    if (it != object.end() && it->is_number_integer()) {
        field = it->dump();
        return true;
    }
    return JsonFields::ReadText(object, "tokenAmount", field);
}

}  // namespace

std::string AuthKeyLoginPayload::ToJson() const {
    Ordered json;
    json["userName"] = userName;
    json["androidKey"] = androidKey;
    json["password"] = password;
    json["game"] = game;
    return JsonFields::Dump(json);
}

std::string AuthPlatformLoginPayload::ToJson() const {
    Ordered json;
    json["platformToken"] = platformToken;
    json["game"] = game;
    return JsonFields::Dump(json);
}

std::string LoginPayload::ToJson() const {
    Ordered json;
    json["userName"] = userName;
    json["androidKey"] = androidKey;
    json["game"] = game;
    return JsonFields::Dump(json);
}

std::string CodeLoginPayload::ToJson() const {
    Ordered json;
    json["code"] = code;
    json["game"] = game;
    return JsonFields::Dump(json);
}

int UserData::TokenCount() const {
    return IntText::Parse(tokenAmount).value_or(0);
}

std::optional<ResponseData> ResponseData::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    ResponseData record;
    const Json* data = nullptr;
    if (!JsonFields::ReadBool(*object, "status", record.status) ||
        !JsonFields::ReadText(*object, "message", record.message) ||
        !JsonFields::ReadObject(*object, "data", data))
        return std::nullopt;
    if (data != nullptr) {
        UserData user;
        if (!JsonFields::ReadText(*data, "accountId", user.accountId) ||
            !JsonFields::ReadText(*data, "userName", user.userName) ||
            !ReadAmountText(*data, user.tokenAmount))
            return std::nullopt;
        record.data = std::move(user);
    }
    return record;
}

std::optional<PointsResponse> PointsResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    PointsResponse record;
    const Json* data = nullptr;
    if (!JsonFields::ReadBool(*object, "status", record.status) ||
        !JsonFields::ReadText(*object, "message", record.message) ||
        !JsonFields::ReadObject(*object, "data", data))
        return std::nullopt;
    if (data != nullptr) {
        TokenData tokens;
        if (!JsonFields::ReadInt(*data, "tokenAmount", tokens.tokenAmount)) return std::nullopt;
        record.data = tokens;
    }
    return record;
}

}  // namespace Virelo
