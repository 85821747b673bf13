/*
 * Settles one upgrade purchase against an account's progress record. Buy passes the work to
 * IdempotentCall::Run as a callback, with a ready 422 answer beside it. Decide reads the record,
 * tests the request, and either refuses or charges one balance and raises the stage by one. It
 * writes the record only on the success path, so its refusals change no stage or balance.
 */
#include "backend/upgrade_purchase.h"

#include "backend/idempotent_call.h"
#include "backend/progress_json.h"
#include "backend/progress_rules.h"

namespace Backend {
namespace {

Answer Refusal(int status, const std::string& code, const std::string& message, const std::string& type) {
    Answer answer;
    answer.status = status;
    answer.body["success"] = false;
    answer.body["code"] = code;
    answer.body["message"] = message;
    answer.body["type"] = type;
    return answer;
}

// Reports the record as it stands at the call, so it has to run after any charge: a purchase shows
// the new stage and the reduced balance.
void AddState(Answer& answer, const ProgressRecord& record) {
    answer.body["upgradeLevels"] = ProgressJson::Levels(record);
    answer.body["upgradeValues"] = ProgressJson::Values(record);
    answer.body["purchasedCash"] = record.purchasedCash;
    answer.body["earnedCash"] = record.earnedCash;
}

Answer Decide(ProgressTables& tables, const std::string& accountId, const std::string& type,
              std::optional<std::int64_t> fromLevel, std::int64_t now) {
    // This return comes before the table is read, and everything below can count on a known key.
    if (!ProgressRules::IsUpgradeKey(type)) {
        return Refusal(400, "INVALID_UPGRADE", "There is no upgrade \"" + type + "\"", type);
    }
    const auto stored = tables.Read(accountId);
    // An account with nothing stored is judged on a fresh record, which Decide writes only if the
    // purchase succeeds.
    ProgressRecord record = stored.value_or(ProgressJson::NewRecord(accountId, now));
    const std::int64_t stage = ProgressJson::StageOf(record, type);
    Answer answer;
    // Without fromLevel the comparison is skipped. With it, a client still showing stage 3 while
    // the record is at 4 gets a 409 instead of paying for stage 5.
    if (fromLevel && *fromLevel != stage) {
        answer = Refusal(
            409, "UPGRADE_CHANGED",
            "The upgrade is at stage " + std::to_string(stage) + ", not " + std::to_string(*fromLevel), type);
    } else if (stage >= ProgressRules::kMaxUpgradeStage) {
        answer = Refusal(409, "MAX_UPGRADE", "The upgrade is at its last stage", type);
    } else {
        // The dereference relies on the two tests above: the key is known and stage + 1 is at most
        // kMaxUpgradeStage.
        const ProgressRules::Stage next = *ProgressRules::StageOf(type, stage + 1);
        // A reference into record, so the subtraction below changes what Write stores.
        std::int64_t& balance =
            next.currency == ProgressRules::Currency::Money ? record.purchasedCash : record.earnedCash;
        // A balance equal to the price is enough and leaves 0.
        if (balance < next.price) {
            answer = Refusal(400, "INSUFFICIENT_FUNDS", "The next stage costs " + std::to_string(next.price),
                             type);
            answer.body["required"] = next.price;
        } else {
            balance -= next.price;
            ProgressJson::SetStage(record, type, stage + 1);
            record.upgradedAt = now;
            record.updatedAt = now;
            tables.Write(record);
            answer.body["success"] = true;
            answer.body["message"] = "Upgrade bought";
            answer.body["type"] = type;
            answer.body["level"] = stage + 1;
            answer.body["value"] = ProgressJson::StageValue(type, stage + 1);
            answer.body["price"] = next.price;
        }
    }
    AddState(answer, record);
    return answer;
}

}  // namespace

Answer UpgradePurchase::Buy(ProgressTables& tables, const std::string& accountId, const std::string& type,
                            std::optional<std::int64_t> fromLevel, const std::string& idempotencyKey,
                            std::int64_t now) {
    const Answer reused =
        Refusal(422, "IDEMPOTENCY_KEY_REUSED", "This Idempotency-Key was used for another upgrade", type);
    return IdempotentCall::Run(tables, accountId, idempotencyKey, type, reused,
                               [&] { return Decide(tables, accountId, type, fromLevel, now); });
}

}  // namespace Backend
