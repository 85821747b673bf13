#include "monetization/rewards/skin_reward.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/skins/skin_controller.h"

namespace Virelo {

void SkinReward::Awake() {
    controller_ = SkinController::Instance();
}

void SkinReward::OnEnable() {
    unlockedSubscription_ =
        SkinController::OnSkinUnlocked().Subscribe([this](ISkinData* skin) { OnSkinUnlocked(skin); });
}

void SkinReward::OnDisable() {
    unlockedSubscription_.Reset();
}

void SkinReward::OnSkinUnlocked(const ISkinData* skin) {
    if (!disableIfSkinIsUnlocked || skin == nullptr || skin->Id() != skinID) return;
    gameObject()->SetActive(false);
}

SkinController* SkinReward::Controller() const {
    if (controller_.IsNull()) controller_ = SkinController::Instance();
    return controller_.Get();
}

void SkinReward::Apply() {
    SkinController* controller = Controller();
    if (controller == nullptr) {
        Engine::Debug::LogErrorf("[Skin Reward] No skin controller is set up: skin '{}' is not given",
                                 skinID);
        return;
    }
    controller->UnlockSkin(skinID, true);
}

bool SkinReward::IsOwned() const {
    if (!disableIfSkinIsUnlocked) return false;
    const SkinController* controller = Controller();
    if (controller == nullptr) {
        Engine::Debug::LogErrorf(
            "[Skin Reward] No skin controller is set up: cannot tell whether skin '{}' is owned", skinID);
        return false;
    }
    return controller->IsSkinUnlocked(skinID);
}

}  // namespace Virelo
