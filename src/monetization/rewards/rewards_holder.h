// Groups the rewards on its object and grants them together. Concrete holders decide how the player earns
// them (a currency price, a rewarded video, a timer) and whether the offer is shown at all.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "monetization/rewards/reward.h"

namespace Virelo {

class RewardsHolder : public Engine::Component {
    ENGINE_COMPONENT(RewardsHolder, "Virelo.RewardsHolder")
public:
    // Raised after every grant; scene code listens here.
    Engine::Event<>& RewardReceived() { return rewardReceived_; }
    const std::vector<Reward*>& Rewards() const { return rewards_; }

    // Collects the rewards of this object in component order and initialises each.
    void InitRewards();
    // Applies each collected reward in order, then raises RewardReceived.
    void ApplyRewards();
    bool AnyRewardOwned() const;

private:
    std::vector<Reward*> rewards_;
    Engine::Event<> rewardReceived_;
};

}  // namespace Virelo
