#pragma once

#include <cstdint>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"

namespace Backend {

// One redeem of reward points for tokens, in one transaction, replayed for a repeated Idempotency-Key
// (422 "IDEMPOTENCY_KEY_REUSED" for another amount). In this order: an account whose server level is below
// the unlock level is 403 "REDEEM_LOCKED"; an amount outside the limits is 400 "AMOUNT_TOO_LOW" or
// "AMOUNT_TOO_HIGH"; more than the reward points held is 400 "INSUFFICIENT_FUNDS"; a redeem within the
// cooldown of the last one is answered 200 with status "COOLDOWN_ACTIVE" and nothing moved. Else the
// points are taken and either paid in tokens at once (status "SUCCESS") or, above the review threshold,
// held for review unpaid (status "PENDING_REVIEW", `pendingReview` true). Limits and rate: ShopRules.
class RedeemClaim {
public:
    static Answer Claim(ProgressTables& tables, const std::string& accountId, std::int64_t rewardPoints,
                        const std::string& idempotencyKey, std::int64_t now);
};

}  // namespace Backend
