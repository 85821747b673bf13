#include "gameplay/levels/obstacle_level_data.h"

#include <algorithm>
#include <cstdint>

namespace Virelo {

void ObstacleLevelData::SetHealth(int value) {
    health_ = std::clamp(value, 1, kMaxHealth);
}

ObstacleLevelData ObstacleLevelData::FromContent(const Engine::ContentReader& record) {
    ObstacleLevelData obstacle;
    obstacle.ReadWithDrop(record);
    // Read wide, so an authored 5000000000 clamps rather than failing as out of range for int.
    const auto health = record.Get<int64_t>("health");
    obstacle.SetHealth(static_cast<int>(std::clamp<int64_t>(health, 0, kMaxHealth)));
    obstacle.boosterHeight = record.GetOr("boosterHeight", obstacle.boosterHeight);
    return obstacle;
}

}  // namespace Virelo
