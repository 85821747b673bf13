/*
 * Turns the model's shoot event into an unaimed shot by the enemy set last, looked up at each
 * event.
 */
#include "gameplay/enemies/enemy_animation_callback_handler.h"

#include "gameplay/enemies/enemy_behavior.h"

namespace Virelo {

void EnemyAnimationCallbackHandler::SetEnemy(EnemyBehavior* enemy) {
    enemy_ = enemy;
}

void EnemyAnimationCallbackHandler::OnShootEvent() {
    if (EnemyBehavior* enemy = enemy_.Get()) enemy->FireStraight();
}

}  // namespace Virelo
