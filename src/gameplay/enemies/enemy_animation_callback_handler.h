// Sits on an enemy's model and passes the model's shoot animation event on to the enemy it serves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Virelo {

class EnemyBehavior;

class EnemyAnimationCallbackHandler : public Engine::Component {
    ENGINE_COMPONENT(EnemyAnimationCallbackHandler, "Virelo.EnemyAnimationCallbackHandler")
public:
    void SetEnemy(EnemyBehavior* enemy);
    EnemyBehavior* Enemy() const { return enemy_.Get(); }
    // Nothing before an enemy is set or once it is gone.
    void OnShootEvent();

private:
    Engine::Ref<EnemyBehavior> enemy_;
};

}  // namespace Virelo
