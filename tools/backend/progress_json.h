#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "backend/progress_record.h"

namespace Backend {

// The parts of the answers that show a progress record: the load's data, the upgrade levels and values,
// the stat objects with their prices.
class ProgressJson {
public:
    // A new player's record: level 1, no balances, every upgrade at stage 0.
    static ProgressRecord NewRecord(const std::string& accountId, std::int64_t now);

    // `LoadGameData`.
    static nlohmann::ordered_json LoadData(const ProgressRecord& record);
    // `{damage, fireAt, health}` as stages and as values (health as an integer).
    static nlohmann::ordered_json Levels(const ProgressRecord& record);
    static nlohmann::ordered_json Values(const ProgressRecord& record);
    // `{damage, fireAt, health}` of `{price, value}`, the price being what the current stage cost.
    static nlohmann::ordered_json StatsWithPrices(const ProgressRecord& record);

    static std::int64_t StageOf(const ProgressRecord& record, const std::string& key);
    static void SetStage(ProgressRecord& record, const std::string& key, std::int64_t stage);
    // The stage's value as the answers write it: an integer for health.
    static nlohmann::ordered_json StageValue(const std::string& key, std::int64_t stage);
};

}  // namespace Backend
