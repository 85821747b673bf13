#include "screens/pages/ui_game_over.h"

#include "engine/log/check.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIGameOver::Init() {
    backgroundFade_.emplace(static_cast<Engine::Component*>(this));
    BindSoundingButton(continueButton.Get(), [] { GameController::RevivePlayer(); });
    BindSoundingButton(noThanksButton.Get(), [] {
        UIController::ClosePage<UIGameOver>([] { GameController::ReturnToMainMenu(); });
    });
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIGameOver::RunShowAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIGameOver] Shown before Init; the page has no fade");
    backgroundFade_->Show(kFadeDuration, 0.0f, false, [this] { UIController::OnPageOpened(this); });
}

void UIGameOver::RunHideAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIGameOver] Hidden before Init; the page has no fade");
    backgroundFade_->Hide(kFadeDuration, 0.0f, false, [this] { UIController::OnPageClosed(this); });
}

}  // namespace Virelo
