// The page over a paused run, with resume and quit. The run is paused at time scale 0, so the page reports
// itself opened and closed at once (a close that waited on scaled time would never end, and the game would
// stay paused); its title pops in and pulses in unscaled time, and shrinks away in scaled time.
// Escape or P pauses a run and resumes a paused one. Its safe panel registers whenever the page is enabled.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_page.h"

namespace Virelo {

class UIPauseMenu : public UIPage {
    ENGINE_COMPONENT(UIPauseMenu, "Virelo.UIPauseMenu")
public:
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> quitButton;
    Engine::Ref<Engine::RectTransform> pauseTitleRect;  // optional

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

    static void Resume();
    static void Quit();

    void Update() override;
    // Registers the safe panel again, so the page takes any screen change made since it was last enabled.
    void OnEnable() override;

    static constexpr float kShrinkPeakScale = 1.2f;
    static constexpr float kShrinkRiseDuration = 0.2f;
    static constexpr float kShrinkFallDuration = 0.35f;

private:
    void KillTitleTweens();

    TweenCaseHandle titlePopTween_;
    TweenCaseHandle titlePulseTween_;
};

}  // namespace Virelo
