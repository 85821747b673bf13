/*
 * Shows and hides the pause page and turns button presses and keys into pausing, resuming or
 * quitting. Resume and Quit both go through closing the page and hand the game's part to that
 * close as a callback. The title's pop and pulse handles are cleared before each new animation.
 */
#include "screens/pages/ui_pause_menu.h"

#include "engine/input/input.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/widgets/pop_in_pulse.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIPauseMenu::Init() {
    BindSoundingButton(resumeButton.Get(), [] { Resume(); });
    BindSoundingButton(quitButton.Get(), [] { Quit(); });
}

void UIPauseMenu::RunShowAnimation() {
    // A second showing of a visible page neither restarts the title nor reports the page opened
    // again.
    if (IsVisible()) return;
    KillTitleTweens();
    // Unscaled: the page is shown with the time scale at 0.
    titlePopTween_ = PopInPulse::Start(pauseTitleRect.Get(), titlePulseTween_, true);
    UIController::OnPageOpened(this);
}

void UIPauseMenu::RunHideAnimation() {
    // The pop goes too: its end would start a pulse under the shrink.
    KillTitleTweens();
    Engine::RectTransform* title = pauseTitleRect.Get();
    if (IsVisible() && title != nullptr) {
        // Swells to 1.2 in 0.2 seconds, then falls to 0 in 0.35, which makes 0.55 in all.
        TransformTweenCases::ScaleTwoPhase(title, kShrinkPeakScale, 0.0f, kShrinkRiseDuration,
                                           kShrinkFallDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
    }
    UIController::OnPageClosed(this);
}

void UIPauseMenu::KillTitleTweens() {
    TweenExtensions::KillIfActive(titlePopTween_);
    TweenExtensions::KillIfActive(titlePulseTween_);
}

void UIPauseMenu::Resume() {
    UIController::ClosePage<UIPauseMenu>([] { GameController::ResumeGame(); });
}

void UIPauseMenu::Quit() {
    // Resumed first, so the return to the menu runs at time scale 1.
    UIController::ClosePage<UIPauseMenu>([] {
        GameController::ResumeGame();
        GameController::ReturnToMainMenu();
    });
}

void UIPauseMenu::OnEnable() {
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIPauseMenu::Update() {
    // Both keys pressed in one frame still count as one toggle.
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && !Engine::Input::GetKeyDown(Engine::KeyCode::P))
        return;
    if (GameController::IsPaused()) {
        // Goes through Resume and not straight to the game controller, so that the page closes as
        // well.
        Resume();
    } else {
        GameController::PauseGame();
    }
}

}  // namespace Virelo
