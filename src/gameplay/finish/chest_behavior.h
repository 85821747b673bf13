// The chest at the end of the bonus stage: it shakes when the first finish is crossed and opens at the
// second, paying its reward once per initialisation (the bonus stage's init closes it again). It rides
// the road until it opens.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "framework/currency/currency_type.h"
#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

class ChestBehavior : public OppositeMover {
    ENGINE_COMPONENT(ChestBehavior, "Virelo.ChestBehavior")
public:
    static constexpr std::string_view kShakeTrigger = "Shake";
    static constexpr std::string_view kOpenTrigger = "Open";

    CurrencyType rewardCurrency = CurrencyType::RewardPoints;
    int rewardAmount = 100;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> moneyParticle;  // optional

    bool IsOpened() const { return opened_; }

    void Shake();
    // Pays once; later calls do nothing until ResetChest.
    void Open();
    void ResetChest() { opened_ = false; }

private:
    void SetTrigger(std::string_view trigger) const;

    bool opened_ = false;
};

}  // namespace Virelo
