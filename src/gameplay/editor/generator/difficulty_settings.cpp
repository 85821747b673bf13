/*
 * Works out how far the current level is toward full difficulty.
 */
#include "gameplay/editor/generator/difficulty_settings.h"

#include <algorithm>

namespace Virelo::LevelEditor {

float DifficultySettings::Progress() const {
    if (!enableDifficultyScaling) return 0.0f;
    if (maxLevelsForMaxDifficulty <= 0) return 1.0f;
    // Without the casts, integer division would lose the fraction: level 25 of 50 gives 0.5, not
    // 0. Level 80 gives 1.6, which the clamp cuts to 1.
    const float progress =
        static_cast<float>(currentLevelIndex) / static_cast<float>(maxLevelsForMaxDifficulty);
    return std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace Virelo::LevelEditor
