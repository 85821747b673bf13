#pragma once

#include <cstdint>
#include <string>

namespace Backend {

// One player's progress as the stand-in keeps it. Times are milliseconds on the settable clock.
struct ProgressRecord {
    std::string accountId;
    std::string recordId;  // the `_id` of the level and upgrade records, 24 hexadecimal digits
    // The level the player stands at (the load's `latestLevel.levelNo`), never above `currentLevel`.
    std::int64_t levelNo = 1;
    // The highest level the server lets the player start: one above the highest level won.
    std::int64_t currentLevel = 1;
    std::int64_t reward = 0;
    std::string status = "IN_PROGRESS";
    std::string levelResult = "NONE";
    std::int64_t gamesPlayed = 0;
    bool levelCompleted = false;
    std::int64_t cash = 0;           // the Money balance the client last reported; informative only
    std::int64_t purchasedCash = 0;  // Money, the server's balance
    std::int64_t earnedCash = 0;     // RewardPoints, the server's balance
    std::int64_t totalReward = 0;
    std::int64_t damageLevel = 0;
    std::int64_t fireAtLevel = 0;
    std::int64_t healthLevel = 0;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::int64_t upgradedAt = 0;
};

// A level run opened by startLevel. `state`: "open" until a save reports it ("reported"), a reset drops
// it ("dropped") or it expires unreported and is charged at the next start ("charged").
struct LevelRun {
    std::string runId;
    std::string accountId;
    std::int64_t levelNo = 0;
    std::int64_t startedAt = 0;
    std::int64_t expiresAt = 0;
    std::string state = "open";
};

}  // namespace Backend
