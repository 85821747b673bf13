// The page after a won level. It counts up the level's reward, punches the reward row, flies the "Money"
// cloud from it to the coins panel and credits the reward (in RewardPoints) when the first icon arrives.
// Then, except on the milestone levels, it offers a bonus of a fifth of the reward for watching the game's
// own picture advertisement, and 1.5 s later reveals the decline button. The bonus is counted, flown and
// credited the same way once the advertisement completes, and the decline button becomes CONTINUE. Decline
// or continue records the win, asks the account for the completion save and returns to the main menu once
// the page has hidden. The page never reports itself opened.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_page.h"
#include "framework/ui/ui_scale_animation.h"

namespace Virelo {

class AdsManagement;

class UIComplete : public UIPage {
    ENGINE_COMPONENT(UIComplete, "Virelo.UIComplete")
public:
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kHideDuration = 0.25f;
    static constexpr float kPopMultiplier = 1.1f;
    static constexpr float kPopDuration = 0.5f;
    static constexpr float kCountDuration = 0.3f;
    static constexpr float kPunchScale = 1.1f;
    static constexpr float kPunchHalfDuration = 0.2f;
    static constexpr float kButtonFadeDuration = 0.4f;
    static constexpr float kNoThanksRevealDelay = 1.5f;
    static constexpr int kCloudIcons = 10;
    static constexpr float kBonusShare = 0.2f;
    // 1-based levels that never offer the bonus.
    static constexpr std::array<int, 10> kMilestoneLevels{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static constexpr const char* kNoThanksText = "NO, THANKS";
    static constexpr const char* kContinueText = "CONTINUE";

    Engine::Ref<AdsManagement> ads;
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Text> levelCompleteLabel;      // the title; optional
    Engine::Ref<Engine::RectTransform> rewardLabel;    // the reward row, where the cloud starts
    Engine::Ref<Engine::Image> rewardCurrencyIcon;     // optional
    Engine::Ref<Engine::Text> rewardAmountText;        // optional
    Engine::Ref<Engine::RectTransform> coinsPanel;     // where the cloud lands
    Engine::Ref<Engine::Button> multiplyRewardButton;  // the bonus
    Engine::Ref<Engine::Button> noThanksButton;        // decline, then continue
    Engine::Ref<Engine::Text> noThanksButtonText;      // optional

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;
    void BonusButton();
    void NoThanksButton();
    // Plays the button sound and nothing else, for a control of the page that wants only the sound.
    void PlayButtonSound();

    static bool IsMilestoneLevel(int levelNumber);
    // A fifth of the reward in single precision, rounded to the nearest integer, halves to even.
    static int BonusOf(int levelReward);

    int CompletedLevel() const { return completedLevel_; }
    int LevelReward() const { return levelReward_; }
    bool AdWatched() const { return adWatched_; }

private:
    void RewardCountUp(int target, float duration, SimpleCallback then);
    void PunchRewardLabel();
    void FlyReward(SimpleCallback onFirstArrival);
    void OnRewardArrived();
    void RevealNoThanks();
    void OnAdCompleted();
    void OnBonusArrived(int bonus);
    void SetButtonInteractable(const Engine::Ref<Engine::Button>& button, bool interactable);

    std::optional<UIFadeAnimation> backgroundFade_;
    std::optional<UIScaleAnimation> levelCompleteScale_;
    std::optional<UIScaleAnimation> rewardScale_;
    std::optional<UIScaleAnimation> coinsPanelScale_;
    std::optional<UIFadeAnimation> multiplyRewardButtonFade_;
    std::optional<UIFadeAnimation> noThanksButtonFade_;
    TweenCaseHandle noThanksRevealTween_;
    TweenCaseHandle countTween_;
    Engine::Subscription adCompleted_;
    int levelReward_ = 0;
    int completedLevel_ = 0;
    int levelCashCollected_ = 0;
    bool adWatched_ = false;
    bool noThanksRevealKilled_ = false;
    bool closing_ = false;
};

}  // namespace Virelo
