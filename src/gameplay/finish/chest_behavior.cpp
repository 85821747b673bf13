#include "gameplay/finish/chest_behavior.h"

#include "framework/audio/audio_clips.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void ChestBehavior::Shake() {
    SetTrigger(kShakeTrigger);
}

void ChestBehavior::Open() {
    if (opened_) return;
    opened_ = true;
    SetTrigger(kOpenTrigger);
    if (Engine::ParticleSystem* particle = moneyParticle.Get()) particle->Play();
    CurrencyController::Add(rewardCurrency, rewardAmount);
    PlayGameSound(&AudioClips::reward);
    Unregister();
}

void ChestBehavior::SetTrigger(std::string_view trigger) const {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace Virelo
