/*
 * Keeps the level index handed to callers between 0 and the int maximum.
 */
#include "gameplay/progress/level_number_save.h"

#include <algorithm>
#include <limits>

namespace Virelo {

int LevelNumberSave::LevelNumber() const {
    return std::max(levelNumber_, 0);
}

void LevelNumberSave::Increment() {
    // Counts from the clamped value, so a stored -5 becomes 1, not -4.
    const int current = LevelNumber();
    levelNumber_ = current == std::numeric_limits<int>::max() ? current : current + 1;
}

void LevelNumberSave::SetLevelNumber(int n) {
    levelNumber_ = std::max(n, 0);
}

}  // namespace Virelo
