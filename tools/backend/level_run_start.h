#pragma once

#include <cstdint>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"

namespace Backend {

// startLevel on the server, in one transaction: a level above the player's current level is 400
// "LEVEL_LOCKED" (with `currentLevel`); otherwise a new open run for the level, valid for
// ProgressRules::kRunValidSeconds. The account's earlier runs that expired unreported are charged
// kExpiredRunPenalty each (never below 0 RP), once, and the answer's `expiredRunPenalty` says how much.
class LevelRunStart {
public:
    static Answer Start(ProgressTables& tables, const std::string& accountId, std::int64_t levelNo,
                        std::int64_t now, int minWinSeconds);
};

}  // namespace Backend
