/*
 * Turns the login payload structs into compact JSON text and answer bodies back into records. Each
 * ToJson fills an ordered object, so the keys go out in the order of the assignments. Each Parse
 * gives JsonFields::ParseEnvelope a reader for the data object alone, and that reader returns
 * nullopt as soon as one field has the wrong type.
 */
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
        // dump() of an integer gives its decimal digits, so a balance sent as 250 is stored as
        // "250" and TokenCount reads it like one sent as text.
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
    return JsonFields::ParseEnvelope<ResponseData>(body, [](const Json& data) -> std::optional<UserData> {
        UserData user;
        if (!JsonFields::ReadText(data, "accountId", user.accountId) ||
            !JsonFields::ReadText(data, "userName", user.userName) || !ReadAmountText(data, user.tokenAmount))
            return std::nullopt;
        return user;
    });
}

std::optional<PointsResponse> PointsResponse::Parse(std::string_view body) {
    return JsonFields::ParseEnvelope<PointsResponse>(body, [](const Json& data) -> std::optional<TokenData> {
        TokenData tokens;
        // This balance goes straight into an int, while the login's balance stays text in UserData
        // until TokenCount parses it.
        if (!JsonFields::ReadInt(data, "tokenAmount", tokens.tokenAmount)) return std::nullopt;
        return tokens;
    });
}

}  // namespace Virelo
