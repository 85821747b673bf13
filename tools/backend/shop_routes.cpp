#include "backend/shop_routes.h"

#include "backend/api_checks.h"
#include "backend/idempotent_call.h"
#include "backend/plain_field.h"
#include "backend/points_transfer.h"
#include "backend/redeem_claim.h"
#include "backend/sealed_body.h"
#include "backend/token_purchase.h"

namespace Backend {
namespace {

// A shop POST that passed the session, key and body checks.
struct ShopCall {
    std::string accountId;
    std::string idempotencyKey;
    SealedBody fields;
};

// The checks every shop POST makes, in order: the bearer (401), the Idempotency-Key (400 "BAD_REQUEST"),
// the sealed body (400), the body's account against the bearer's (403). None when one refused: `refusal`
// holds its answer.
std::optional<ShopCall> Open(BackendState& state, const httplib::Request& request,
                             const std::vector<std::string>& keys, const std::vector<std::string>& trailing,
                             Answer& refusal) {
    std::string owner;
    if (auto session = ApiChecks::Session(request, state, owner)) {
        refusal = *session;
        return std::nullopt;
    }
    const std::string idempotencyKey = request.get_header_value("Idempotency-Key");
    if (!IdempotentCall::IsKey(idempotencyKey)) {
        refusal = Answer::Error(400, "BAD_REQUEST", "Idempotency-Key must be a UUID of 36 characters");
        return std::nullopt;
    }
    auto sealed = SealedBody::Open(request.body, keys, trailing, state.cipher, refusal);
    if (!sealed) return std::nullopt;
    const std::string accountId = sealed->Plain("accountId");
    if (auto mismatch = ApiChecks::SameAccount(owner, accountId)) {
        refusal = *mismatch;
        return std::nullopt;
    }
    return ShopCall{accountId, idempotencyKey, std::move(*sealed)};
}

Answer NotAnInteger(const std::string& key) {
    return Answer::Error(400, "INVALID_FIELD", key + " must be a decimal integer");
}

Answer Catalog(BackendState& state) {
    const ShopCatalog::Snapshot catalog = state.catalog.Current();
    Answer answer;
    answer.body["success"] = true;
    answer.body["message"] = "Catalog loaded";
    answer.body["data"] = nlohmann::ordered_json::object();
    for (const auto& [key, price] : catalog.prices)
        answer.body["data"][key] = price;
    answer.body["catalogVersion"] = catalog.version;
    return answer;
}

Answer Purchase(BackendState& state, const httplib::Request& request) {
    Answer refusal;
    const auto call =
        Open(state, request, {"accountId", "productKey", "mirtPrice"}, {"catalogVersion"}, refusal);
    if (!call) return refusal;
    const auto price = PlainField::Integer(call->fields.Plain("mirtPrice"));
    if (!price) return NotAnInteger("mirtPrice");
    PurchaseRequest purchase{call->fields.Plain("productKey"), *price, std::nullopt};
    if (call->fields.Has("catalogVersion")) purchase.catalogVersion = call->fields.Plain("catalogVersion");
    const ShopCatalog::Snapshot catalog = state.catalog.Current();
    const std::int64_t now = state.clock.NowMilliseconds();
    return state.progress.Transaction([&](ProgressTables& tables) {
        return TokenPurchase::Buy(tables, call->accountId, purchase, catalog, call->idempotencyKey, now);
    });
}

Answer Claim(BackendState& state, const httplib::Request& request) {
    Answer refusal;
    const auto call = Open(state, request, {"accountId", "claimCash"}, {}, refusal);
    if (!call) return refusal;
    const auto cash = PlainField::Integer(call->fields.Plain("claimCash"));
    if (!cash) return NotAnInteger("claimCash");
    const std::int64_t now = state.clock.NowMilliseconds();
    return state.progress.Transaction([&](ProgressTables& tables) {
        return RedeemClaim::Claim(tables, call->accountId, *cash, call->idempotencyKey, now);
    });
}

Answer Transfer(BackendState& state, const httplib::Request& request) {
    Answer refusal;
    const auto call = Open(state, request, {"accountId", "amount"}, {}, refusal);
    if (!call) return refusal;
    const auto amount = PlainField::Integer(call->fields.Plain("amount"));
    if (!amount) return NotAnInteger("amount");
    const std::int64_t now = state.clock.NowMilliseconds();
    return state.progress.Transaction([&](ProgressTables& tables) {
        return PointsTransfer::Transfer(tables, call->accountId, *amount, call->idempotencyKey, now);
    });
}

}  // namespace

void ShopRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("GET", "/api/v2/shooter/getUsdMirtToken",
              [&state](const httplib::Request&) { return Catalog(state); });
    table.Add("POST", "/api/v2/shooter/purchaseToken",
              [&state](const httplib::Request& r) { return Purchase(state, r); });
    table.Add("POST", "/api/v2/shooter/claimMirtTokens",
              [&state](const httplib::Request& r) { return Claim(state, r); });
    table.Add("POST", "/api/v2/shooter/transferEarnedToPurchased",
              [&state](const httplib::Request& r) { return Transfer(state, r); });
}

}  // namespace Backend
