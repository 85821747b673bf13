// A placed obstacle: its health (always within 1..kMaxHealth), how high a booster on it rides, and its
// drop.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/levels/abstract_level_data_with_drop.h"

namespace Virelo {

class ObstacleLevelData : public AbstractLevelDataWithDrop {
public:
    static constexpr int kMaxHealth = 100000;

    float boosterHeight = 0.0f;

    int Health() const { return health_; }
    // Clamped to 1..kMaxHealth: 0 and negatives give 1.
    void SetHealth(int value);
    void SetBoosterHeight(float value) { boosterHeight = value; }

    // An authored health outside the range is clamped as the setter does.
    static ObstacleLevelData FromContent(const Engine::ContentReader& record);

private:
    int health_ = 1;
};

}  // namespace Virelo
