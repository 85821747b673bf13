/*
 * Exchanges earned cash for tokens. Claim hands the work to IdempotentCall, and Decide does it: it
 * reads the record, makes every check before the first write, then saves the reduced record, the
 * new token amount and a ledger entry. These three writes belong together, so they rely on the
 * caller's transaction. Each refusal returns before anything is stored.
 */
#include "backend/redeem_claim.h"

#include "backend/idempotent_call.h"
#include "backend/iso_time.h"
#include "backend/progress_json.h"
#include "backend/random_text.h"
#include "backend/shop_rules.h"

namespace Backend {
namespace {

constexpr std::size_t kEntryIdBytes = 12;  // 24 hexadecimal digits

// Rounds up to whole minutes, so time that is left never shows as zero: 1 ms gives "0h 1m", and
// 3600001 ms gives 61 minutes, "1h 1m".
std::string Remaining(std::int64_t milliseconds) {
    const std::int64_t minutes = (milliseconds + 59999) / 60000;
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

// Called only while now is before nextAt, so the remaining time is positive.
Answer OnCooldown(std::int64_t nextAt, std::int64_t now) {
    Answer answer;
    answer.body["success"] = false;
    answer.body["message"] = "Redeem is on cooldown: try again in " + Remaining(nextAt - now);
    answer.body["status"] = "COOLDOWN_ACTIVE";
    answer.body["onCooldown"] = true;
    answer.body["pendingReview"] = false;
    answer.body["nextRedeemTime"] = IsoTime::FromMilliseconds(nextAt);
    answer.body["cooldownRemaining"] = Remaining(nextAt - now);
    return answer;
}

Answer Decide(ProgressTables& tables, const std::string& accountId, std::int64_t cash,
              const std::string& idempotencyKey, std::int64_t now) {
    // An account without a row is judged as a new record, which is saved only if the redeem goes
    // through.
    ProgressRecord record = tables.Read(accountId).value_or(ProgressJson::NewRecord(accountId, now));
    if (record.currentLevel < ShopRules::kUnlockLevel) {
        return Answer::Refusal(403, "REDEEM_LOCKED",
                               "Redeem unlocks at level " + std::to_string(ShopRules::kUnlockLevel));
    }
    // Both limits are inclusive: exactly the minimum or the maximum passes.
    if (cash < ShopRules::kMinRedeem) {
        return Answer::Refusal(400, "AMOUNT_TOO_LOW",
                               "Minimum redeem amount is " + std::to_string(ShopRules::kMinRedeem) + " cash");
    }
    if (cash > ShopRules::kMaxRedeem) {
        return Answer::Refusal(400, "AMOUNT_TOO_HIGH",
                               "Maximum redeem amount is " + std::to_string(ShopRules::kMaxRedeem) + " cash");
    }
    // Only earned cash counts here, not cash or purchasedCash. Redeeming all of it is allowed and
    // leaves 0.
    if (record.earnedCash < cash) {
        return Answer::Refusal(400, "INSUFFICIENT_FUNDS",
                               "Not enough reward points: you have " + std::to_string(record.earnedCash));
    }
    ShopLedger& shop = tables.Shop();
    const auto lastClaim = shop.LastClaimAt(accountId);
    // An account without an earlier claim has no cooldown. At the exact end of the cooldown a
    // redeem is accepted again.
    if (lastClaim && now < *lastClaim + ShopRules::kRedeemCooldownMs) {
        return OnCooldown(*lastClaim + ShopRules::kRedeemCooldownMs, now);
    }

    // An amount equal to the threshold is still paid at once.
    const bool review = cash > ShopRules::kReviewAbove;
    const std::int64_t tokensBefore = shop.TokenAmount(accountId);
    // A held redeem pays 0 tokens now, yet its points are deducted below, so they cannot be
    // redeemed a second time while it waits.
    const std::int64_t paid = review ? 0 : ShopRules::TokensFor(cash);
    // Kept before the subtraction, since the answer reports the balance on both sides of the
    // claim.
    const std::int64_t cashBefore = record.earnedCash;
    record.earnedCash -= cash;
    record.updatedAt = now;
    tables.Write(record);
    shop.SetTokenAmount(accountId, tokensBefore + paid);
    // The points go into the ledger as a negative amount, and the entry's id is returned to the
    // client as "_id".
    const LedgerEntry entry{RandomText::Hex(kEntryIdBytes), accountId,      "claim", "", paid, 0, -cash,
                            review ? "pending" : "paid",    idempotencyKey, now};
    shop.Add(entry);

    const std::int64_t nextAt = now + ShopRules::kRedeemCooldownMs;
    Answer answer;
    answer.body["success"] = true;
    answer.body["message"] = review ? "Redeem submitted for review" : "Tokens claimed successfully";
    answer.body["claimedTokenAmount"] = paid;
    answer.body["remainingCashBalance"] = record.earnedCash;
    answer.body["status"] = review ? "PENDING_REVIEW" : "SUCCESS";
    answer.body["mirtClaimed"] = paid;
    answer.body["tokenAfterClaim"] = tokensBefore + paid;
    answer.body["cashBalanceAfterClaim"] = record.earnedCash;
    answer.body["_id"] = entry.entryId;
    answer.body["userId"] = accountId;
    answer.body["usdValue"] = paid / ShopRules::kTokensPerUsd;
    answer.body["tokenBeforeClaim"] = tokensBefore;
    answer.body["cashBalanceBeforeClaim"] = cashBefore;
    answer.body["claimedAt"] = IsoTime::FromMilliseconds(now);
    answer.body["onCooldown"] = false;
    answer.body["pendingReview"] = review;
    answer.body["nextRedeemTime"] = IsoTime::FromMilliseconds(nextAt);
    answer.body["cooldownRemaining"] = Remaining(nextAt - now);
    return answer;
}

}  // namespace

Answer RedeemClaim::Claim(ProgressTables& tables, const std::string& accountId, std::int64_t rewardPoints,
                          const std::string& idempotencyKey, std::int64_t now) {
    const Answer reused =
        Answer::Refusal(422, "IDEMPOTENCY_KEY_REUSED", "This Idempotency-Key was used for another redeem");
    // The amount is part of the call's type: a key first used for "claim:500" and sent again with
    // 600 gives "claim:600", which does not match and gets the 422 answer. The lambda captures by
    // reference, so it is valid only during this call.
    return IdempotentCall::Run(tables, accountId, idempotencyKey, "claim:" + std::to_string(rewardPoints),
                               reused,
                               [&] { return Decide(tables, accountId, rewardPoints, idempotencyKey, now); });
}

}  // namespace Backend
