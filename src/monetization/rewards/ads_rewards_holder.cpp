/*
 * Runs an offer paid for by a rewarded video: a press locks the button and requests the video, and
 * the result unlocks it and may complete the purchase.
 */
#include "monetization/rewards/ads_rewards_holder.h"

#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "monetization/ads/ads_manager.h"

namespace Virelo {

void AdsRewardsHolder::Awake() {
    // The offer has been switched off here, so the button is left without a handler.
    if (!SetUpOffer()) return;
    if (Engine::Button* button = adsButton.Get()) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void AdsRewardsHolder::OnClick() {
    Haptic::PlayPreset(Haptic::ShortPreset);
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound);
    // Locked before the request, so a result delivered at once still leaves the button usable.
    if (Engine::Button* button = adsButton.Get()) button->interactable = false;
    AdsManager::ShowRewardedVideo([this](bool rewarded) { OnRewardedVideo(rewarded); }, true, this);
}

void AdsRewardsHolder::OnRewardedVideo(bool rewarded) {
    if (Engine::Button* button = adsButton.Get()) button->interactable = true;
    if (!rewarded) return;
    CompletePurchase();
}

}  // namespace Virelo
