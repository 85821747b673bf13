#include "screens/pages/ui_pause_menu.h"

#include "engine/input/input.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIPauseMenu::Init() {
    BindSoundingButton(resumeButton.Get(), [] { Resume(); });
    BindSoundingButton(quitButton.Get(), [] { Quit(); });
}

void UIPauseMenu::RunShowAnimation() {
    UIController::OnPageOpened(this);
}

void UIPauseMenu::RunHideAnimation() {
    UIController::OnPageClosed(this);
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
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && !Engine::Input::GetKeyDown(Engine::KeyCode::P))
        return;
    if (GameController::IsPaused()) {
        Resume();
    } else {
        GameController::PauseGame();
    }
}

}  // namespace Virelo
