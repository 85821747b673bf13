/*
 * Holds the fixed upgrade tables and works out the most that a save may credit for a level. The
 * lookups go through StagesOf, so the set of valid keys is defined in that one place.
 */
#include "backend/progress_rules.h"

#include <algorithm>
#include <array>

namespace Backend {
namespace {

using Stages = std::array<ProgressRules::Stage, ProgressRules::kMaxUpgradeStage + 1>;
constexpr auto kMoney = ProgressRules::Currency::Money;
constexpr auto kPoints = ProgressRules::Currency::RewardPoints;

// Stage 0 is what every player has; the price is that of buying the stage.
constexpr Stages kDamage{{{1.0, 0, kMoney},
                          {1.25, 50, kMoney},
                          {1.5, 120, kMoney},
                          {1.8, 250, kPoints},
                          {2.2, 400, kPoints},
                          {2.75, 800, kPoints}}};
// Prices and currencies match the damage table stage by stage; only the values differ.
constexpr Stages kFireAt{{{2.0, 0, kMoney},
                          {2.3, 50, kMoney},
                          {2.6, 120, kMoney},
                          {3.0, 250, kPoints},
                          {3.5, 400, kPoints},
                          {4.0, 800, kPoints}}};
constexpr Stages kHealth{{{10, 0, kMoney},
                          {12, 50, kMoney},
                          {15, 120, kMoney},
                          {18, 250, kPoints},
                          {22, 400, kPoints},
                          {27, 800, kPoints}}};

// Returns null for an unknown key, which both callers check for.
const Stages* StagesOf(std::string_view key) {
    if (key == "damage") return &kDamage;
    if (key == "fireAt") return &kFireAt;
    if (key == "health") return &kHealth;
    return nullptr;
}

}  // namespace

std::int64_t ProgressRules::RewardCap(std::int64_t level) {
    // Levels below 1 count as 1. Level 10 gives 9 / 10 + 1 = 1 and a cap of 10, level 11 gives 2
    // and 20; the limit of 1000 is reached at level 991.
    const std::int64_t tens = (std::max<std::int64_t>(level, 1) - 1) / 10 + 1;
    return std::min<std::int64_t>(tens * 10, 1000);
}

std::int64_t ProgressRules::CollectedCap(std::int64_t level) {
    // Level 11 gives 600 + 2 x 20 = 640; the highest possible result is 2600.
    return 600 + 2 * RewardCap(level);
}

std::optional<ProgressRules::Stage> ProgressRules::StageOf(std::string_view key, std::int64_t stage) {
    const Stages* stages = StagesOf(key);
    // The range check must precede the cast, which would turn a negative stage into a huge index.
    if (stages == nullptr || stage < 0 || stage > kMaxUpgradeStage) return std::nullopt;
    return (*stages)[static_cast<std::size_t>(stage)];
}

bool ProgressRules::IsUpgradeKey(std::string_view key) {
    return StagesOf(key) != nullptr;
}

}  // namespace Backend
