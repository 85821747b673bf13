#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/answer.h"
#include "backend/progress_tables.h"
#include "backend/sealed_body.h"

namespace Backend {

// One progress save as the game sends it, its fields deciphered and read.
struct SaveReport {
    std::string accountId;
    std::string gameId;
    std::int64_t levelNo = 1;
    std::int64_t reward = 0;
    std::int64_t cash = 0;
    std::string status;
    std::string levelResult;
    double damage = 0;
    double fireAt = 0;
    std::int64_t health = 0;
    bool adWatched = false;
    std::int64_t cashCollected = 0;
    bool resetGame = false;
    std::string runId;  // empty when none was sent

    // The 13 fields in their order, then optionally runId (any other body: the refusal of SealedBody).
    static std::optional<SaveReport> Read(const std::string& body, const FieldCipher& cipher,
                                          Answer& refusal);
};

// What a save does on the server, in one transaction:
// - the run rules for a WIN: no runId is 400 "RUN_REQUIRED"; a run that is unknown, another account's,
//   of another level, already reported or expired is 400 "INVALID_RUN"; a run younger than the minimum
//   play time is 409 "RUN_IN_PROGRESS". A LOSS may come without a run; one it names must be valid.
// - a reset first puts the player back to level 1 and drops the open runs;
// - collected points are credited up to ProgressRules::CollectedCap of the level; a WIN is accepted
//   (`winAccepted`) when its level is not above the server's current level, credits the reward up to
//   RewardCap and unlocks the next level; a LOSS costs kLossPenalty (never below 0);
// - the stored level never passes the server's current level. A first save creates the record.
class ProgressSave {
public:
    static Answer Apply(ProgressTables& tables, const SaveReport& report, std::int64_t now,
                        std::int64_t minWinMilliseconds);
};

}  // namespace Backend
