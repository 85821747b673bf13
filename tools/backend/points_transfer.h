#pragma once

#include <cstdint>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"

namespace Backend {

// One transfer of reward points into Money, one for one, in one transaction, replayed for a repeated
// Idempotency-Key (422 "IDEMPOTENCY_KEY_REUSED" for another amount). An amount below 1 is 400
// "INVALID_AMOUNT", more than the points held 400 "INSUFFICIENT_FUNDS"; there is no other limit.
class PointsTransfer {
public:
    static Answer Transfer(ProgressTables& tables, const std::string& accountId, std::int64_t amount,
                           const std::string& idempotencyKey, std::int64_t now);
};

}  // namespace Backend
