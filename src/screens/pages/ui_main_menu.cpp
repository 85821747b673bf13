#include "screens/pages/ui_main_menu.h"

#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/upgrades/ui_upgrades_panel.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIMainMenu::Init() {
    BindSoundingButton(playButton.Get(), [] { GameController::StartLevel(); });
    if (Engine::Button* play = playButton.Get()) playPop_.emplace(play->gameObject());
    if (Engine::GameObject* coins = coinsLabel.Get()) coinsPop_.emplace(coins);
    if (UIUpgradesPanel* panel = upgradesPanel.Get()) panel->Init();
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIMainMenu::RunShowAnimation() {
    if (playPop_) playPop_->Show(kPopMultiplier, kPopDuration);
    if (coinsPop_) coinsPop_->Show(kPopMultiplier, kPopDuration);
    UIController::OnPageOpened(this);
}

void UIMainMenu::RunHideAnimation() {
    if (coinsPop_) coinsPop_->Hide(kPopMultiplier, kPopDuration, 0.0f, true);
    UIController::OnPageClosed(this);
}

}  // namespace Virelo
