/*
 * Collects the object's rewards into one list, which grants and ownership checks then use; until
 * InitRewards runs, both find it empty.
 */
#include "monetization/rewards/rewards_holder.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace Virelo {

void RewardsHolder::InitRewards() {
    rewards_ = gameObject()->GetComponents<Reward>();
    for (Reward* reward : rewards_)
        reward->Init();
}

void RewardsHolder::ApplyRewards() {
    for (Reward* reward : rewards_)
        reward->Apply();
    // Raised even when there were no rewards to apply.
    rewardReceived_.Raise();
}

bool RewardsHolder::AnyRewardOwned() const {
    return std::any_of(rewards_.begin(), rewards_.end(),
                       [](const Reward* reward) { return reward->IsOwned(); });
}

}  // namespace Virelo
