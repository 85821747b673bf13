#include "screens/widgets/ui_no_ads_pop_up.h"

#include "engine/core/game_object.h"
#include "engine/log/check.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/iap/iap_manager.h"

namespace Virelo {

void UINoAdsPopUp::Init() {
    // The close buttons make no sound.
    if (Engine::Button* big = bigCloseButton.Get()) bigClose_ = big->onClick.Subscribe([this] { Close(); });
    if (Engine::Button* small = smallCloseButton.Get())
        smallClose_ = small->onClick.Subscribe([this] { Close(); });
    IAPManager::SubscribeOnInitialized(
        [this] {
            if (IAPButton* removeAds = removeAdsButton.Get()) removeAds->SetProductKey(ProductKeyType::NoAds);
        },
        this);
    back_.emplace(backFade.Get());
    panel_.emplace(panelScalable.Get());
    back_->Hide(kHidePopDuration, 0.0f, true);
    panel_->Hide(kPanelScale, kHidePopDuration, 0.0f, true);
    // Held by the popup, so a popup that is gone is never called.
    forcedAdDisabled_ = AdsManager::AddOnForcedAdDisabled([this] { gameObject()->SetActive(false); });
}

void UINoAdsPopUp::OnDestroy() {
    forcedAdDisabled_.Reset();
    bigClose_.Reset();
    smallClose_.Reset();
}

bool UINoAdsPopUp::IsOpen() const {
    return gameObject()->activeSelf();
}

void UINoAdsPopUp::SetCloseButtonsInteractable(bool value) {
    if (Engine::Button* big = bigCloseButton.Get()) big->interactable = value;
    if (Engine::Button* small = smallCloseButton.Get()) small->interactable = value;
}

void UINoAdsPopUp::Show() {
    ENGINE_FAIL_COND_MSG(!back_ || !panel_, "[UINoAdsPopUp] Shown before Init");
    SetCloseButtonsInteractable(true);
    gameObject()->SetActive(true);
    // Over whatever was placed on the page after it (the account buttons are), so nothing shows or takes
    // presses through the offer.
    transform()->SetAsLastSibling();
    back_->Show(kFadeDuration, 0.0f, false, [this] { panel_->Show(kPanelScale, kShowPopDuration); });
}

void UINoAdsPopUp::Close() {
    ENGINE_FAIL_COND_MSG(!back_ || !panel_, "[UINoAdsPopUp] Closed before Init");
    SetCloseButtonsInteractable(false);
    back_->Hide(kFadeDuration);
    panel_->Hide(kPanelScale, kHidePopDuration, 0.0f, false, [this] { gameObject()->SetActive(false); });
}

}  // namespace Virelo
