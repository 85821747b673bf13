// The page after a lost level. The title and the revive button pop in 0.24 s after the page starts to show
// (the revive only while the monetization module is active: it is paid by a rewarded video) and the decline
// button appears noThanksDelay later. A video watched to the end revives the squad; one closed early, or
// none to show, makes the revive button pressable again. Decline closes the page, then the main menu opens.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_page.h"
#include "framework/ui/ui_scale_animation.h"

namespace Virelo {

class UIGameOver : public UIPage {
    ENGINE_COMPONENT(UIGameOver, "Virelo.UIGameOver")
public:
    static constexpr float kFadeDuration = 0.3f;
    // Scaled seconds from the start of the showing to the title and the revive button.
    static constexpr float kContentDelay = 0.24f;
    static constexpr float kTitlePopScale = 1.1f;
    static constexpr float kContinuePopScale = 1.05f;
    static constexpr float kPopDuration = 0.5f;
    static constexpr float kPulsePeakScale = 1.05f;
    static constexpr float kPulseDuration = 0.9f;

    // Extra scaled seconds after the title before the decline button shows.
    float noThanksDelay = 0.0f;
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::GameObject> levelFailed;             // popped in; optional
    Engine::Ref<Engine::GameObject> continueButtonScalable;  // popped in around the revive button
    Engine::Ref<Engine::Button> continueButton;              // pulses inside its scalable holder
    Engine::Ref<Engine::Button> noThanksButton;
    Engine::Ref<Engine::Text> noThanksText;  // optional

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;
    void DisableImmediately() override;

    void ContinueButton();
    void NoThanksButton();

    const TweenCaseHandle& continuePulseTween() const { return continuePulseTween_; }

private:
    void ShowContent();
    void ShowNoThanks();
    void OnRewardedVideo(bool rewarded);
    void SetNoThanksActive(bool active);
    void KillPendingShow();

    std::optional<UIFadeAnimation> backgroundFade_;
    std::optional<UIScaleAnimation> levelFailedScale_;
    std::optional<UIScaleAnimation> continueScale_;
    TweenCaseHandle continuePulseTween_;
    TweenCaseHandle contentCall_;
    TweenCaseHandle noThanksCall_;
};

}  // namespace Virelo
