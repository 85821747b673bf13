/*
 * Times the lost-level page with delayed calls and handles its two ways out, revive and return to
 * the menu. RunShowAnimation hides the content and schedules ShowContent, which in turn schedules
 * the decline button and reports the page opened. The handles of both calls are kept so that a
 * hide or a new showing can cancel what has not happened yet. Init must run before either
 * animation.
 */
#include "screens/pages/ui_game_over.h"

#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_sounds.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"

namespace Virelo {

void UIGameOver::Init() {
    backgroundFade_.emplace(static_cast<Engine::Component*>(this));
    if (Engine::GameObject* title = levelFailed.Get()) levelFailedScale_.emplace(title);
    if (Engine::GameObject* holder = continueButtonScalable.Get()) continueScale_.emplace(holder);
    if (Engine::Button* button = continueButton.Get())
        button->onClick.AddListener([this] { ContinueButton(); });
    if (Engine::Button* button = noThanksButton.Get())
        button->onClick.AddListener([this] { NoThanksButton(); });
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIGameOver::RunShowAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIGameOver] Shown before Init; the page has no fade");
    // A showing that restarts must drop the calls of the previous one, or its content would pop in
    // early.
    KillPendingShow();
    if (levelFailedScale_) levelFailedScale_->Hide(kTitlePopScale, kPopDuration, 0.0f, true);
    if (continueScale_) continueScale_->Hide(kContinuePopScale, kPopDuration, 0.0f, true);
    SetNoThanksActive(false);
    backgroundFade_->Show(kFadeDuration);
    contentCall_ = Tween::DelayedCall(
        kContentDelay, [this] { ShowContent(); }, false, UpdateMethod::Update, this);
}

void UIGameOver::ShowContent() {
    if (levelFailedScale_) levelFailedScale_->Show(kTitlePopScale, kPopDuration);
    // Counted from the content, not from the start of the showing: with noThanksDelay at 1, the
    // button appears after 1.24 s.
    noThanksCall_ = Tween::DelayedCall(
        noThanksDelay, [this] { ShowNoThanks(); }, false, UpdateMethod::Update, this);
    // While the module is inactive the holder stays hidden as RunShowAnimation left it, and
    // declining is the only choice offered.
    if (Monetization::IsModuleActive()) {
        if (Engine::Button* button = continueButton.Get()) {
            // ContinueButton may have switched it off in an earlier showing.
            button->interactable = true;
            // The pulse scales the button and the pop scales its holder, so the two can run
            // together without overwriting each other's scale.
            continuePulseTween_ =
                TransformTweenCases::PulseScale(button->transform(), 1.0f, kPulsePeakScale, kPulseDuration,
                                                Ease::Type::QuadIn, Ease::Type::QuadOut, 0.0f, true);
        }
        if (continueScale_) continueScale_->Show(kContinuePopScale, kPopDuration);
    }
    // Reported here and not at the start of the showing, so a page hidden within the first 0.24 s
    // does not report itself opened.
    UIController::OnPageOpened(this);
}

void UIGameOver::ShowNoThanks() {
    SetNoThanksActive(true);
}

void UIGameOver::RunHideAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIGameOver] Hidden before Init; the page has no fade");
    // A hide before the content is in: the showing's calls must not open what is closing.
    KillPendingShow();
    backgroundFade_->Hide(kFadeDuration);
    Tween::DelayedCall(
        kFadeDuration,
        [this] {
            // The pulse goes on through the fade and stops only once the fade time is over.
            TweenExtensions::KillIfActive(continuePulseTween_);
            UIController::OnPageClosed(this);
        },
        false, UpdateMethod::Update, this);
}

// There is no fade to wait for here, so the pulse is ended at once along with the pending calls.
void UIGameOver::DisableImmediately() {
    KillPendingShow();
    TweenExtensions::KillIfActive(continuePulseTween_);
    UIPage::DisableImmediately();
}

void UIGameOver::ContinueButton() {
    PlayGameSound(&AudioClips::buttonSound);
    // Unpressable until the video answers, so a second press cannot ask for another one. An
    // unrewarded answer turns it back on.
    if (Engine::Button* button = continueButton.Get()) button->interactable = false;
    AdsManager::ShowRewardedVideo([this](bool rewarded) { OnRewardedVideo(rewarded); }, true, this);
}

void UIGameOver::OnRewardedVideo(bool rewarded) {
    if (!rewarded) {
        if (Engine::Button* button = continueButton.Get()) button->interactable = true;
        return;
    }
    // The page may have gone meanwhile (the run ended another way): a reward then revives nobody.
    if (!IsVisible()) {
        Engine::Debug::LogWarning("[UIGameOver] A rewarded video ended after the page closed; no revive");
        return;
    }
    // The page does not close itself here; the game controller takes over from the revive.
    GameController::RevivePlayer();
}

void UIGameOver::NoThanksButton() {
    PlayGameSound(&AudioClips::buttonSound);
    UIController::ClosePage<UIGameOver>([] { GameController::ReturnToMainMenu(); });
}

// The button and its text are switched separately, so both must be set to keep a caption from
// showing without its button.
void UIGameOver::SetNoThanksActive(bool active) {
    if (Engine::Button* button = noThanksButton.Get()) button->gameObject()->SetActive(active);
    if (Engine::Text* text = noThanksText.Get()) text->gameObject()->SetActive(active);
}

// Covers both stages: before the content only the first call is pending, and after it only the
// second.
void UIGameOver::KillPendingShow() {
    TweenExtensions::KillIfActive(contentCall_);
    TweenExtensions::KillIfActive(noThanksCall_);
}

}  // namespace Virelo
