// How generated levels get harder with the level index: curves over the progress toward the level of
// full difficulty.
#pragma once

#include "engine/math/animation_curve.h"

namespace Virelo::LevelEditor {

struct DifficultySettings {
    bool enableDifficultyScaling = true;
    int maxLevelsForMaxDifficulty = 50;
    int currentLevelIndex = 0;
    Engine::AnimationCurve healthScalingCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve damageScalingCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve fireRateScalingCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float maxStatMultiplier = 3.0f;
    Engine::AnimationCurve enemySpawnChanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.8f);
    Engine::AnimationCurve obstacleSpawnChanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.6f);
    bool enableEliteEnemies = true;
    Engine::AnimationCurve eliteEnemyChanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.3f);
    float eliteHealthMultiplier = 2.0f;
    float eliteDamageMultiplier = 1.5f;
    Engine::AnimationCurve obstacleHealthScalingCurve =
        Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve doubleObstacleChanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);

    // 0 with scaling off, else the level index over the level of full difficulty, within 0..1. No level of
    // full difficulty (0 or less) means every level is at full difficulty.
    float Progress() const;
};

}  // namespace Virelo::LevelEditor
