// The page between runs: the tap-to-play caption and the reset button popping in and pulsing, the coins and
// reward points, the upgrades panel, and two side buttons (store and no-ads offer) that slide in shortly
// after every showing. It reports itself opened and closed at once, so a run's display opens as soon as the
// menu closes. The no-ads button stays hidden once forced ads are off.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_page.h"
#include "framework/ui/ui_scale_animation.h"
#include "screens/pages/ui_main_menu_button.h"

namespace Virelo {

class CurrencyUIPanelSimple;
class UINoAdsPopUp;
class UIUpgradesPanel;

class UIMainMenu : public UIPage {
    ENGINE_COMPONENT(UIMainMenu, "Virelo.UIMainMenu")
public:
    static constexpr float kCoinsPopScale = 1.1f;
    static constexpr float kCoinsPopDuration = 0.5f;
    static constexpr float kSideButtonsDelay = 0.12f;

    // The anchored x of the side buttons while hidden.
    float STORE_AD_RIGHT_OFFSET_X = 300.0f;
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::RectTransform> tapToPlayRect;    // optional
    Engine::Ref<Engine::RectTransform> resetButtonRect;  // its button carries a ResetButtonHandler; optional
    Engine::Ref<Engine::GameObject> coinsLabel;          // popped in on every showing; optional
    Engine::Ref<CurrencyUIPanelSimple> coinsPanel;       // Money, with its add button; optional
    Engine::Ref<CurrencyUIPanelSimple> rewardPointsPanel;  // optional
    UIMainMenuButton iapStoreButton;
    UIMainMenuButton noAdsButton;
    Engine::Ref<UINoAdsPopUp> noAdsPopUp;        // optional
    Engine::Ref<UIUpgradesPanel> upgradesPanel;  // its rows are made once, at Init; optional

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillCaptionTweens();
    void SlideSideButtonsIn();

    std::optional<UIScaleAnimation> coinsPop_;
    TweenCaseHandle pulseTween_;
    TweenCaseHandle tapToPlayPop_;
    TweenCaseHandle resetPop_;
    TweenCaseHandle sideButtonsDelayTween_;
    Engine::Subscription forcedAdDisabled_;
};

}  // namespace Virelo
