/*
 * Connects the in-game page to the progress record and to the pause command. Init subscribes to
 * three record events whose handlers redraw the coins or the level caption, and OnDestroy drops
 * them. Showing and hiding switch only the coin panel's own subscription and the caption, then
 * report to the page controller within the same call.
 */
#include "screens/pages/ui_game.h"

#include "engine/log/debug.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/save_data_controller.h"
#include "screens/widgets/sounding_button.h"

namespace Virelo {

void UIGame::Init() {
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Init();
    BindSoundingButton(pauseButton.Get(), [] { GameController::PauseGame(); });
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
    // The handlers capture this, so the subscriptions are kept in members and must end with the
    // page.
    serverLoaded_ = SaveDataController::OnServerDataLoaded().Subscribe([this] {
        Engine::Debug::Log("[UIGame] All server data loaded, refreshing UI...");
        Refresh();
    });
    // The number passed is only logged; the caption's Refresh takes no argument and finds its
    // value itself. The cash handler below works the same way.
    levelNumberChanged_ = SaveDataController::OnLevelNumberChanged().Subscribe([this](int levelNumber) {
        Engine::Debug::Logf("[UIGame] Level number updated to {0}", levelNumber);
        if (UILevelNumberText* caption = levelNumberText.Get()) caption->Refresh();
    });
    cashChanged_ = SaveDataController::OnCashChanged().Subscribe([this](int cash) {
        Engine::Debug::Logf("[UIGame] Cash updated to {0}", cash);
        RedrawCoins();
    });
}

void UIGame::OnDestroy() {
    serverLoaded_.Reset();
    levelNumberChanged_.Reset();
    cashChanged_.Reset();
}

void UIGame::Refresh() {
    Engine::Debug::Log("[UIGame] Refreshing UI...");
    RedrawCoins();
    if (UILevelNumberText* caption = levelNumberText.Get()) caption->Refresh();
}

void UIGame::RedrawCoins() {
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Redraw();
}

void UIGame::RunShowAnimation() {
    // Paired with the Unsubscribe in RunHideAnimation, so the panel follows its currency only
    // while the page shows.
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Subscribe();
    if (UILevelNumberText* caption = levelNumberText.Get()) caption->Show();
    UIController::OnPageOpened(this);
}

void UIGame::RunHideAnimation() {
    if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Unsubscribe();
    if (UILevelNumberText* caption = levelNumberText.Get()) caption->Hide();
    UIController::OnPageClosed(this);
}

}  // namespace Virelo
