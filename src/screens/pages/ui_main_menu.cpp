/*
 * Wires the menu's buttons and panels once in Init, then replays the entrance on every showing. A
 * showing first puts the side buttons at their hidden x and starts the caption pops, then leaves a
 * delayed call to slide the side buttons in. Hiding cancels that call along with the caption
 * tweens. The tween handles are shared by both directions, so each direction kills what the other
 * may have left running before it moves anything.
 */
#include "screens/pages/ui_main_menu.h"

#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_sounds.h"
#include "monetization/ads/ads_manager.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/store/ui_store.h"
#include "screens/upgrades/ui_upgrades_panel.h"
#include "screens/widgets/pop_in_pulse.h"
#include "screens/widgets/sounding_button.h"
#include "screens/widgets/ui_no_ads_pop_up.h"

namespace Virelo {
namespace {

// The store's openers: the page, then the button sound.
void BindStoreOpener(Engine::Button* button) {
    // The coins panel may have no add button, in which case nothing is bound.
    if (button == nullptr) return;
    button->onClick.AddListener([] {
        UIController::OpenPage<UIStore>();
        PlayGameSound(&AudioClips::buttonSound);
    });
}

}  // namespace

void UIMainMenu::Init() {
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Init();
    if (CurrencyUIPanelSimple* points = rewardPointsPanel.Get()) points->Init();
    // Has to run before the first Show or Hide, because the rect's current x is taken as the shown
    // x. A rect already moved to 300 would get 300 for both ends and never slide into view.
    iapStoreButton.Init(STORE_AD_RIGHT_OFFSET_X);
    noAdsButton.Init(STORE_AD_RIGHT_OFFSET_X);
    BindSoundingButton(playButton.Get(), [] { GameController::StartLevel(); });
    BindStoreOpener(iapStoreButton.Button());
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) BindStoreOpener(coins->AddButton());
    BindSoundingButton(noAdsButton.Button(), [this] {
        if (UINoAdsPopUp* popUp = noAdsPopUp.Get()) popUp->Show();
    });
    if (UINoAdsPopUp* popUp = noAdsPopUp.Get()) popUp->Init();
    if (Engine::GameObject* coins = coinsLabel.Get()) coinsPop_.emplace(coins);
    if (UIUpgradesPanel* panel = upgradesPanel.Get()) panel->Init();
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIMainMenu::OnEnable() {
    // The callback captures this page, so the subscription is held only while the page is enabled
    // and OnDisable drops it.
    forcedAdDisabled_ = AdsManager::AddOnForcedAdDisabled([this] { noAdsButton.Hide(true); });
}

void UIMainMenu::OnDisable() {
    forcedAdDisabled_.Reset();
}

void UIMainMenu::KillCaptionTweens() {
    TweenExtensions::KillIfActive(pulseTween_);
    TweenExtensions::KillIfActive(tapToPlayPop_);
    TweenExtensions::KillIfActive(resetPop_);
}

void UIMainMenu::RunShowAnimation() {
    // A showing repeated within the 0.12 second delay would otherwise leave two delayed calls
    // pending.
    TweenExtensions::KillIfActive(sideButtonsDelayTween_);
    if (AdsManager::IsForcedAdEnabled()) noAdsButton.Hide(true);
    iapStoreButton.Hide(true);
    // Killed before the handles are assigned below, since overwriting a handle would lose the hold
    // on its running tween.
    KillCaptionTweens();
    tapToPlayPop_ = PopInPulse::Start(tapToPlayRect.Get(), pulseTween_, false);
    resetPop_ = PopInPulse::Start(resetButtonRect.Get(), pulseTween_, false);
    if (coinsPop_) coinsPop_->Show(kCoinsPopScale, kCoinsPopDuration);
    sideButtonsDelayTween_ = Tween::DelayedCall(
        kSideButtonsDelay, [this] { SlideSideButtonsIn(); }, false, UpdateMethod::Update, this);
    UIController::OnPageOpened(this);
}

// Asks about forced ads again, because they can be turned off during the delay after
// RunShowAnimation asked.
void UIMainMenu::SlideSideButtonsIn() {
    if (AdsManager::IsForcedAdEnabled()) {
        noAdsButton.Show();
    } else {
        noAdsButton.Hide(true);
    }
    iapStoreButton.Show();
}

void UIMainMenu::RunHideAnimation() {
    // Without this, a menu closed during the delay would still slide its side buttons in.
    TweenExtensions::KillIfActive(sideButtonsDelayTween_);
    // The pops go too: a pop left running would bring the caption back over the run.
    KillCaptionTweens();
    if (Engine::RectTransform* caption = tapToPlayRect.Get()) caption->SetLocalScale(glm::vec3(0.0f));
    if (coinsPop_) coinsPop_->Hide(kCoinsPopScale, kCoinsPopDuration, 0.0f, true);
    iapStoreButton.Hide(true);
    if (AdsManager::IsForcedAdEnabled()) noAdsButton.Hide(true);
    UIController::OnPageClosed(this);
}

}  // namespace Virelo
