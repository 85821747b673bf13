/*
 * Passes the damage, fire rate and health found in a server object to LevelProgressGuard one by
 * one, so an entry that is missing or not a number leaves its own upgrade alone and does not hold
 * up the others.
 */
#include "account/progress/local_server_upgrades.h"

#include <cmath>
#include <optional>

#include "account/session/json_fields.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

// A number sent under the key; none when it is missing, null or not a number.
std::optional<float> SentValue(const nlohmann::json& values, const char* key) {
    const auto it = values.find(key);
    // Tested before ReadFloat, which accepts a missing or null key and keeps the default; the 0
    // would then be applied as a sent value.
    if (it == values.end() || !it->is_number()) return std::nullopt;
    float value = 0.0f;
    if (!JsonFields::ReadFloat(values, key, value)) return std::nullopt;
    return value;
}

}  // namespace

void LocalServerUpgrades::ApplyServerValues(const nlohmann::json& values) {
    if (!values.is_object()) return;
    if (const std::optional<float> damage = SentValue(values, "damage"))
        LevelProgressGuard::ApplyServerDamage(*damage);
    if (const std::optional<float> fireRate = SentValue(values, "fireAt"))
        LevelProgressGuard::ApplyServerFireRate(*fireRate);
    // In the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    if (const std::optional<float> health = SentValue(values, "health"))
        LevelProgressGuard::ApplyServerHealth(static_cast<int>(std::nearbyint(*health)));
}

}  // namespace Virelo
