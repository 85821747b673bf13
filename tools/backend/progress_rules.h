#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

// The stand-in's game policy, all in one place: what a save may credit, what runs and losses cost, and the
// upgrade stages with their values and prices (the values match the game's stages, so the client's
// nearest-stage mapping lands on the same stage).
class ProgressRules {
public:
    static constexpr std::int64_t kLossPenalty = 5;         // RP charged for a reported LOSS
    static constexpr std::int64_t kExpiredRunPenalty = 10;  // RP per run that expired unreported
    static constexpr int kRunValidSeconds = 1800;           // a run may be reported this long
    static constexpr int kDefaultMinWinSeconds = 3;         // a WIN sooner than this is RUN_IN_PROGRESS
    static constexpr std::int64_t kTotalLevels = 100;
    static constexpr int kMaxUpgradeStage = 5;  // stages 0..5

    // The most reward one WIN of the level credits: 10 for levels 1-10, 20 for 11-20, ... at most 1000.
    static std::int64_t RewardCap(std::int64_t level);
    // The most collected reward points one save of the level credits: 600 + 2 x RewardCap.
    static std::int64_t CollectedCap(std::int64_t level);

    enum class Currency { Money, RewardPoints };
    struct Stage {
        double value = 0;
        std::int64_t price = 0;
        Currency currency = Currency::Money;
    };
    // Stage 0..kMaxUpgradeStage of "damage", "fireAt" or "health"; none for another key or stage.
    static std::optional<Stage> StageOf(std::string_view key, std::int64_t stage);
    static bool IsUpgradeKey(std::string_view key);
};

}  // namespace Backend
