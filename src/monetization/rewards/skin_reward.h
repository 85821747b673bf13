// A reward that unlocks and selects one skin through the skin controller. With disableIfSkinIsUnlocked
// it counts as owned once the skin is unlocked, and its object is deactivated when the skin is unlocked
// while it is live, whoever unlocked it.
//
// The controller is the instance when the reward wakes, or at first use when the game sets the
// controller up later. Without one nothing is given: Apply and IsOwned log an error, and IsOwned answers
// false.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "monetization/rewards/reward.h"

namespace Virelo {

class ISkinData;
class SkinController;

class SkinReward : public Reward {
    ENGINE_COMPONENT(SkinReward, "Virelo.SkinReward")
public:
    std::string skinID;
    bool disableIfSkinIsUnlocked = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Apply() override;
    bool IsOwned() const override;

private:
    SkinController* Controller() const;
    void OnSkinUnlocked(const ISkinData* skin);

    mutable Engine::Ref<SkinController> controller_;
    Engine::Subscription unlockedSubscription_;
};

}  // namespace Virelo
