/*
 * Runs the win page as a chain in which each step starts the next from its completion callback:
 * count-up, punch, cloud flight, credit, buttons. RunShowAnimation resets the state and starts the
 * chain, and the advertisement's completion enters it again at the count-up with the bonus as the
 * target. The flags for a watched advertisement, a cancelled reveal and a closing page carry what
 * happened earlier to the later steps. Init must come first, because it builds the animations that
 * the other methods use.
 */
#include "screens/pages/ui_complete.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/key_hash.h"
#include "engine/core/game_object.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/easing/ease.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_sounds.h"
#include "gameplay/flow/level_numbers.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "screens/widgets/ads_management.h"

namespace Virelo {
namespace {

// The cloud kind is named after the currency whose icon it flies; the amount credited is RewardPoints.
int32_t MoneyCloudHash() {
    // The key is hashed once, on the first call, and reused for later flights.
    static const int32_t hash = Engine::KeyHash("Money");
    return hash;
}

// The level number as the loaded level says now.
int LoadedLevelNumber() {
    const BaseLevelController* levelController = GameController::LevelController();
    // With no level controller, index 0 stands in, so the title still gets a number.
    return LevelNumbers::NumberOf(levelController != nullptr ? levelController->LoadedLevelIndex() : 0);
}

}  // namespace

// Only the listed numbers match: 20 is a milestone, while 15 and 110 are not and can offer the
// bonus.
bool UIComplete::IsMilestoneLevel(int levelNumber) {
    return std::find(kMilestoneLevels.begin(), kMilestoneLevels.end(), levelNumber) != kMilestoneLevels.end();
}

// A reward of 12 gives 2.4 and so 2, and 13 gives 2.6 and so 3. Rewards of 1 and 2 round down to
// no bonus at all.
int UIComplete::BonusOf(int levelReward) {
    // lrintf rounds halves to even in the default rounding mode.
    return static_cast<int>(std::lrintf(static_cast<float>(levelReward) * kBonusShare));
}

void UIComplete::Init() {
    backgroundFade_.emplace(static_cast<Engine::Component*>(this));
    // An animation is built only for a reference that is set. The optionals left empty here are
    // why later steps test each one before using it.
    if (Engine::Text* title = levelCompleteLabel.Get()) levelCompleteScale_.emplace(title->gameObject());
    if (Engine::RectTransform* row = rewardLabel.Get()) rewardScale_.emplace(row->gameObject());
    if (Engine::RectTransform* coins = coinsPanel.Get()) coinsPanelScale_.emplace(coins->gameObject());
    if (Engine::Button* button = multiplyRewardButton.Get()) {
        multiplyRewardButtonFade_.emplace(button->gameObject());
        button->onClick.AddListener([this] { BonusButton(); });
    }
    if (Engine::Button* button = noThanksButton.Get()) {
        noThanksButtonFade_.emplace(button->gameObject());
        button->onClick.AddListener([this] { NoThanksButton(); });
    }
    // The advertisement's canvas stays off until BonusButton turns it on.
    if (AdsManagement* panel = ads.Get()) panel->SetCanvasEnabled(false);
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIComplete::RunShowAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIComplete] Shown before Init; the page has no fade");
    // A second call while the page is up must stop here: going on would refresh the reward and
    // start another chain, which credits it again.
    if (IsVisible()) return;
    EnableCanvas();
    closing_ = false;
    noThanksRevealKilled_ = false;
    // Calls left from an earlier showing would otherwise reveal the decline button or run the
    // count-up's continuation in the middle of this one.
    TweenExtensions::KillIfActive(noThanksRevealTween_);
    TweenExtensions::KillIfActive(countTween_);

    // Everything that comes in later is hidden first, so a repeated showing starts from the same
    // state as the first. Both buttons stay unpressable until the reward has been credited.
    if (rewardScale_) rewardScale_->Hide(kPopMultiplier, kPopDuration, 0.0f, true);
    if (multiplyRewardButtonFade_) multiplyRewardButtonFade_->Hide(0.0f, 0.0f, true);
    if (noThanksButtonFade_) noThanksButtonFade_->Hide(0.0f, 0.0f, true);
    if (coinsPanelScale_) coinsPanelScale_->Hide(kPopMultiplier, kPopDuration, 0.0f, true);
    SetButtonInteractable(multiplyRewardButton, false);
    SetButtonInteractable(noThanksButton, false);
    if (Engine::Text* caption = noThanksButtonText.Get()) caption->SetText(kNoThanksText);

    backgroundFade_->Show(kShowDuration);
    if (levelCompleteScale_) levelCompleteScale_->Show(kPopMultiplier, kPopDuration);
    if (coinsPanelScale_) coinsPanelScale_->Show(kPopMultiplier, kPopDuration);
    if (Engine::Image* icon = rewardCurrencyIcon.Get())
        icon->sprite = CurrencyController::GetCurrency(CurrencyType::RewardPoints).Icon();

    // Without a pending win the reward is 0. The chain still runs and credits 0, so the decline
    // button is still reached, but the bonus button is switched off below.
    const bool winPending = LevelProgressGuard::IsWinPending();
    levelReward_ = winPending ? SaveDataController::Instance()->RefreshReward() : 0;
    adWatched_ = false;
    // Kept for the title and for the completion save, so both name the same level even if the
    // loaded level changes while the page is up.
    completedLevel_ = LoadedLevelNumber();
    levelCashCollected_ = SaveDataController::CashCollected();
    if (Engine::Text* title = levelCompleteLabel.Get())
        title->SetText(fmt::format("LEVEL {0}\nCOMPLETE", completedLevel_));
    Engine::Debug::Logf(
        "[UIComplete] Level {0} completed. Level reward: {1}, Cash collected during level: {2}",
        completedLevel_, levelReward_, levelCashCollected_);
    if (Engine::Button* bonus = multiplyRewardButton.Get())
        bonus->gameObject()->SetActive(winPending && !IsMilestoneLevel(completedLevel_));

    RewardCountUp(levelReward_, kCountDuration, [this] { PunchRewardLabel(); });
}

void UIComplete::RunHideAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIComplete] Hidden before Init; the page has no fade");
    if (!IsVisible()) return;
    backgroundFade_->Hide(kHideDuration);
    if (coinsPanelScale_) coinsPanelScale_->Hide(kPopMultiplier, kPopDuration);
    // The canvas has to stay on for the length of the fade or the fade would not be seen. It goes
    // off before the close is reported, so the page is no longer shown when the controller hears
    // of it.
    Tween::DelayedCall(
        kHideDuration,
        [this] {
            DisableCanvas();
            UIController::OnPageClosed(this);
        },
        false, UpdateMethod::Update, this);
}

// Serves both the level reward and the bonus; the continuation passed in decides what is flown and
// credited afterwards.
void UIComplete::RewardCountUp(int target, float duration, SimpleCallback then) {
    if (rewardScale_) rewardScale_->Show(kPopMultiplier, kPopDuration);
    if (Engine::Text* amount = rewardAmountText.Get()) amount->SetText("+0");
    // The step captures the reference and asks it for the label each time, so a missing label
    // skips the drawing while the count still completes and the chain goes on.
    const Engine::Ref<Engine::Text> amountRef = rewardAmountText;
    countTween_ = Tween::DoFloat(
                      0.0f, static_cast<float>(target), duration,
                      [amountRef](float value) {
                          if (Engine::Text* amount = amountRef.Get())
                              amount->SetText(fmt::format("+{}", static_cast<int>(value)));
                      },
                      0.0f, false, UpdateMethod::Update, this)
                      .OnComplete(std::move(then));
}

void UIComplete::PunchRewardLabel() {
    Engine::RectTransform* row = rewardLabel.Get();
    // Without a row there is nothing to scale, but the flight must still start because the credit
    // hangs on its callback.
    if (row == nullptr) return FlyReward([this] { OnRewardArrived(); });
    TransformTweenCases::ScaleTwoPhase(row, kPunchScale, 1.0f, kPunchHalfDuration, kPunchHalfDuration,
                                       Ease::Type::Linear, Ease::Type::Linear)
        .SetTweenObject(this)
        .OnComplete([this] { FlyReward([this] { OnRewardArrived(); }); });
}

// The callback runs on the first icon, not the last of the ten, so the credit does not wait for
// the whole cloud.
void UIComplete::FlyReward(SimpleCallback onFirstArrival) {
    FloatingCloud::SpawnByHash(MoneyCloudHash(), rewardLabel.Get(), coinsPanel.Get(), kCloudIcons, "",
                               onFirstArrival);
}

void UIComplete::OnRewardArrived() {
    CurrencyController::Add(CurrencyType::RewardPoints, levelReward_);
    // Asked again here rather than remembered from the showing: the bonus button becomes pressable
    // only if the win is still pending at this moment.
    if (LevelProgressGuard::IsWinPending() && !IsMilestoneLevel(LoadedLevelNumber())) {
        if (multiplyRewardButtonFade_) multiplyRewardButtonFade_->Show(kButtonFadeDuration);
        SetButtonInteractable(multiplyRewardButton, true);
    }
    // Started on milestone levels too, since the decline button is the way off the page.
    noThanksRevealTween_ = Tween::DelayedCall(
        kNoThanksRevealDelay, [this] { RevealNoThanks(); }, false, UpdateMethod::Update, this);
}

void UIComplete::RevealNoThanks() {
    if (noThanksButtonFade_) noThanksButtonFade_->Show(kButtonFadeDuration);
    SetButtonInteractable(noThanksButton, true);
}

void UIComplete::BonusButton() {
    PlayButtonSound();
    // Remembers whether the decline button was still waiting to appear. If the reveal had already
    // run, the button is on screen and only needs to be made pressable again after the bonus.
    if (TweenExtensions::KillIfActive(noThanksRevealTween_)) noThanksRevealKilled_ = true;
    SetButtonInteractable(multiplyRewardButton, false);
    SetButtonInteractable(noThanksButton, false);
    AdsManagement* panel = ads.Get();
    ENGINE_FAIL_COND_MSG(panel == nullptr, "[UIComplete] The page has no picture advertisement");
    panel->SetCanvasEnabled(true);
    // One subscription, however often the button is pressed.
    adCompleted_ = panel->onCompleted.Subscribe([this] { OnAdCompleted(); });
    panel->ShowAd();
}

void UIComplete::OnAdCompleted() {
    // Dropping the subscription and testing the flag each keep a repeated completion from paying
    // the bonus twice. A completion that arrives after the page has hidden pays nothing.
    adCompleted_.Reset();
    if (adWatched_ || !IsVisible()) return;
    // Set before the count-up starts, so the win is recorded with the advertisement watched.
    adWatched_ = true;
    const int bonus = BonusOf(levelReward_);
    RewardCountUp(bonus, kCountDuration,
                  [this, bonus] { FlyReward([this, bonus] { OnBonusArrived(bonus); }); });
}

void UIComplete::OnBonusArrived(int bonus) {
    CurrencyController::Add(CurrencyType::RewardPoints, bonus);
    if (Engine::Text* caption = noThanksButtonText.Get()) caption->SetText(kContinueText);
    SetButtonInteractable(noThanksButton, true);
    // The fade is needed only when BonusButton cancelled the reveal; otherwise the button has
    // already been faded in.
    if (noThanksRevealKilled_ && noThanksButtonFade_) noThanksButtonFade_->Show(kButtonFadeDuration);
}

void UIComplete::NoThanksButton() {
    // The page is visible while it hides: the first press alone records the win and leaves.
    if (!IsVisible() || closing_) return;
    // Set before the record is touched, so a further press during the fade cannot save the
    // completion twice. The next showing clears it.
    closing_ = true;
    PlayButtonSound();
    SaveDataController& record = *SaveDataController::Instance();
    // The result and status go into the progress record before the account is asked to save the
    // completion.
    record.SetLevelResult(LevelResult::WIN, adWatched_);
    record.SetStatus("COMPLETE");
    Engine::Debug::Logf("[UIComplete] Saving level {0} completion. AdWatched: {1}, CashCollected: {2}",
                        completedLevel_, adWatched_ ? "True" : "False", levelCashCollected_);
    GameAccount::Installed().SaveLevelCompletion(completedLevel_, true, adWatched_);
    // The menu is opened from the close callback, so the fade finishes before the flow moves on.
    UIController::ClosePage<UIComplete>([] { GameController::ReturnToMainMenu(); });
}

void UIComplete::PlayButtonSound() {
    PlayGameSound(&AudioClips::buttonSound);
}

void UIComplete::SetButtonInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (Engine::Button* target = button.Get()) target->interactable = interactable;
}

}  // namespace Virelo
