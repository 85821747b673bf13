#include "screens/pages/ui_game.h"

#include "engine/log/check.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIGame::Init() {
    fade_.emplace(static_cast<Engine::Component*>(this));
    BindSoundingButton(pauseButton.Get(), [] { GameController::PauseGame(); });
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIGame::RunShowAnimation() {
    ENGINE_FAIL_COND_MSG(!fade_, "[UIGame] Shown before Init; the page has no fade");
    if (UILevelNumberText* caption = levelNumberText.Get()) caption->Show();
    fade_->Show(kFadeDuration, 0.0f, false, [this] { UIController::OnPageOpened(this); });
}

void UIGame::RunHideAnimation() {
    ENGINE_FAIL_COND_MSG(!fade_, "[UIGame] Hidden before Init; the page has no fade");
    if (UILevelNumberText* caption = levelNumberText.Get()) caption->Hide();
    fade_->Hide(kFadeDuration, 0.0f, false, [this] { UIController::OnPageClosed(this); });
}

}  // namespace Virelo
