#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"

namespace Backend {

// One upgrade purchase on the server, in one transaction. A repeated Idempotency-Key of the account gets
// the stored answer again and charges nothing (422 "IDEMPOTENCY_KEY_REUSED" when it named another
// upgrade). Otherwise, in this order: an unknown type is 400 "INVALID_UPGRADE"; a `fromLevel` other than
// the server's stage is 409 "UPGRADE_CHANGED"; the last stage is 409 "MAX_UPGRADE"; a balance below the
// next stage's price (ProgressRules) is 400 "INSUFFICIENT_FUNDS" with `required`; else the price is
// charged and the stage bought. Every answer but the unknown type carries the levels, values and balances,
// and each is stored under its key.
class UpgradePurchase {
public:
    static Answer Buy(ProgressTables& tables, const std::string& accountId, const std::string& type,
                      std::optional<std::int64_t> fromLevel, const std::string& idempotencyKey,
                      std::int64_t now);
};

}  // namespace Backend
