#include "screens/pages/ui_complete.h"

#include <fmt/format.h>

#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_sounds.h"
#include "gameplay/flow/level_numbers.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"

namespace Virelo {

void UIComplete::Init() {
    backgroundFade_.emplace(static_cast<Engine::Component*>(this));
    if (Engine::Button* button = noThanksButton.Get())
        button->onClick.AddListener([this] { NoThanksButton(); });
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
}

void UIComplete::RunShowAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIComplete] Shown before Init; the page has no fade");
    const BaseLevelController* levelController = GameController::LevelController();
    const int index = levelController != nullptr ? levelController->LoadedLevelIndex() : 0;
    completedLevel_ = LevelNumbers::NumberOf(index);
    levelCashCollected_ = SaveDataController::Instance()->CashCollected();
    adWatched_ = false;
    closing_ = false;
    if (Engine::Text* label = levelCompleteLabel.Get()) {
        label->SetText(fmt::format("LEVEL {0}\nCOMPLETE", completedLevel_));
    }
    backgroundFade_->Show(kShowDuration, 0.0f, false, [this] { UIController::OnPageOpened(this); });
}

void UIComplete::RunHideAnimation() {
    ENGINE_FAIL_COND_MSG(!backgroundFade_, "[UIComplete] Hidden before Init; the page has no fade");
    backgroundFade_->Hide(kHideDuration, 0.0f, false, [this] { UIController::OnPageClosed(this); });
}

void UIComplete::NoThanksButton() {
    // The page is visible while it hides: the first press alone records the win and leaves.
    if (!IsVisible() || closing_) return;
    closing_ = true;
    PlayGameSound(&AudioClips::buttonSound);
    SaveDataController& record = *SaveDataController::Instance();
    record.SetLevelResult(LevelResult::WIN, adWatched_);
    record.SetStatus("COMPLETE");
    Engine::Debug::Logf("[UIComplete] Saving level {0} completion. AdWatched: {1}, CashCollected: {2}",
                        completedLevel_, adWatched_ ? "True" : "False", levelCashCollected_);
    GameAccount::Installed().SaveLevelCompletion(completedLevel_, true, adWatched_);
    UIController::ClosePage<UIComplete>([] { GameController::ReturnToMainMenu(); });
}

}  // namespace Virelo
