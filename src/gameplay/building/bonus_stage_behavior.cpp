#include "gameplay/building/bonus_stage_behavior.h"

#include "engine/core/game_object.h"

namespace Virelo {

// Without a kind of its own the stage simply stands right behind its finish.
void BonusStageBehavior::Init(const BonusStageData& /*stage*/, Engine::GameObject* finish) {
    if (finish == nullptr) return;
    gameObject()->transform()->SetPosition(finish->transform()->position());
}

}  // namespace Virelo
