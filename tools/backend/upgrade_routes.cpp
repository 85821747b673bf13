/*
 * Turns a POST to the upgrade route into a call of UpgradePurchase::Buy. Upgrade checks the
 * session, the key header, the shape of the body, the deciphered account and its match with the
 * session's owner, in that order, and returns at the first that fails. The progress transaction is
 * opened after all of them, so a request refused here never starts one.
 */
#include "backend/upgrade_routes.h"

#include "backend/api_checks.h"
#include "backend/idempotent_call.h"
#include "backend/upgrade_purchase.h"

namespace Backend {
namespace {

Answer BadBody(const std::string& what) {
    return Answer::Error(400, "BAD_REQUEST", what);
}

Answer Upgrade(BackendState& state, const httplib::Request& request) {
    std::string owner;
    if (auto refusal = ApiChecks::Session(request, state, owner)) return *refusal;
    const std::string idempotencyKey = request.get_header_value("Idempotency-Key");
    if (!IdempotentCall::IsKey(idempotencyKey))
        return BadBody("Idempotency-Key must be a UUID of 36 characters");

    const auto keys = JsonBody::KeysAsSent(request.body);
    const std::vector<std::string> withLevel = {"type", "fromLevel", "accountId"};
    const std::vector<std::string> withoutLevel = {"type", "accountId"};
    // Whole key lists are compared, so a missing, extra or reordered key is refused.
    if (!keys || (*keys != withLevel && *keys != withoutLevel)) {
        return BadBody("The body must be {type, fromLevel (optional), accountId}, in this order");
    }
    const nlohmann::json body = nlohmann::json::parse(request.body);
    const auto type = JsonBody::Text(body, "type");
    const auto sealedAccount = JsonBody::Text(body, "accountId");
    if (!type || !sealedAccount) return BadBody("type and accountId must be texts");
    std::optional<std::int64_t> fromLevel;
    if (body.contains("fromLevel")) {
        // A text or a fraction is refused, and so is 2.0, which parses as a floating-point number.
        // An absent fromLevel stays empty, and Buy then skips its stage comparison.
        if (!body["fromLevel"].is_number_integer() || body["fromLevel"].get<std::int64_t>() < 0) {
            return BadBody("fromLevel must be a number of 0 or more");
        }
        fromLevel = body["fromLevel"].get<std::int64_t>();
    }
    const auto accountId = state.cipher.Decrypt(*sealedAccount);
    if (!accountId)
        return Answer::Error(400, "FIELD_NOT_DECRYPTED", "accountId does not decipher with the field key");
    // owner was filled in by the session check, and the comparison needs the deciphered account,
    // so both steps must come first.
    if (auto mismatch = ApiChecks::SameAccount(owner, *accountId)) return *mismatch;
    const std::int64_t now = state.clock.NowMilliseconds();
    return state.progress.Transaction([&](ProgressTables& tables) {
        return UpgradePurchase::Buy(tables, *accountId, *type, fromLevel, idempotencyKey, now);
    });
}

}  // namespace

void UpgradeRoutes::Register(RouteTable& table, BackendState& state) {
    // The handler holds state by reference, so state must outlive the route table's use of it.
    table.Add("POST", "/api/v2/shooter/upgrade",
              [&state](const httplib::Request& r) { return Upgrade(state, r); });
}

}  // namespace Backend
