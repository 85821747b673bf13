#include "account/shop/shop_records.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "account/session/aes_encryption.h"
#include "account/session/json_fields.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;

std::optional<int> ReadBalance(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

bool ReadMessage(const Json& object, std::optional<std::string>& field) {
    const auto it = object.find("message");
    if (it == object.end() || it->is_null()) return true;
    std::string text;
    if (!JsonFields::ReadText(object, "message", text)) return false;
    field = std::move(text);
    return true;
}

}  // namespace

std::optional<ShopPurchaseResponse> ShopPurchaseResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    ShopPurchaseResponse record;
    if (!JsonFields::ReadBool(*object, "success", record.success) || !ReadMessage(*object, record.message))
        return std::nullopt;
    record.remainingTokenAmount = ReadBalance(*object, "remainingTokenAmount");
    record.newCashBalance = ReadBalance(*object, "newCashBalance");
    return record;
}

std::optional<ShopRedeemResponse> ShopRedeemResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    ShopRedeemResponse record;
    if (!ReadMessage(*object, record.message) || !JsonFields::ReadText(*object, "status", record.status) ||
        !JsonFields::ReadBool(*object, "onCooldown", record.onCooldown) ||
        !JsonFields::ReadBool(*object, "pendingReview", record.pendingReview))
        return std::nullopt;
    record.mirtClaimed = ReadBalance(*object, "mirtClaimed").value_or(0);
    record.tokenAfterClaim = ReadBalance(*object, "tokenAfterClaim");
    record.cashBalanceAfterClaim = ReadBalance(*object, "cashBalanceAfterClaim");
    return record;
}

std::optional<ShopTransferResponse> ShopTransferResponse::Parse(std::string_view body) {
    const std::optional<Json> object = JsonFields::ParseObject(body);
    if (!object) return std::nullopt;
    ShopTransferResponse record;
    if (!JsonFields::ReadBool(*object, "success", record.success) || !ReadMessage(*object, record.message) ||
        !JsonFields::ReadText(*object, "status", record.status))
        return std::nullopt;
    record.earnedBalanceAfterTransfer = ReadBalance(*object, "earnedBalanceAfterTransfer");
    record.purchasedBalanceAfterTransfer = ReadBalance(*object, "purchasedBalanceAfterTransfer");
    return record;
}

std::optional<std::string> SealedShopBody(const std::vector<std::pair<std::string_view, std::string>>& fields,
                                          const std::optional<std::string>& catalogVersion) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    const auto seal = [&json](std::string_view key, std::string_view plain) {
        Engine::CryptoResult<std::string> sealed = AESEncryption::Encrypt(plain);
        if (!sealed || sealed.value.empty()) return false;
        json[std::string(key)] = std::move(sealed.value);
        return true;
    };
    for (const auto& [key, plain] : fields) {
        if (!seal(key, plain)) return std::nullopt;
    }
    if (catalogVersion && !catalogVersion->empty() && !seal("catalogVersion", *catalogVersion))
        return std::nullopt;
    return JsonFields::Dump(json);
}

}  // namespace Virelo
