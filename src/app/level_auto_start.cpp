/*
 * Polls each frame until the loading is over, no game is active, the main menu is visible and the
 * login panel is out of the way, then makes one attempt to start the chosen level. The loading
 * event only sets a flag; the work itself happens in Update. The attempt goes through the real
 * guest and play buttons, so their own click handlers run.
 */
#include "app/level_auto_start.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "framework/loading/game_loading.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "screens/login/ui_login_panel.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {

void LevelAutoStart::Awake() {
    loadingFinished_ = GameLoading::OnLoadingFinished().Subscribe([this] { loaded_ = true; });
}

bool LevelAutoStart::PassLoginPanel() {
    Engine::GameObject* object = Engine::GameObject::Find("Login Panel");
    UILoginPanel* panel = object != nullptr ? object->GetComponent<UILoginPanel>() : nullptr;
    if (panel == nullptr || !panel->IsShown()) return true;
    // Until the version check has let the player in, the guest button refuses.
    if (panel->enableVersionCheck && !panel->IsVersionOk()) return false;
    Engine::Button* guest = panel->guestButton.Get();
    if (guest == nullptr) return true;
    guest->onClick.Invoke();
    // If the click has not hidden the panel yet, this is false and Update comes back here on its
    // next call, clicking again.
    return !panel->IsShown();
}

void LevelAutoStart::Update() {
    if (done_ || !loaded_ || GameController::IsGameActive()) return;
    if (!GamePages::Installed().IsVisible(GamePage::MainMenu)) return;
    if (!PassLoginPanel()) return;
    // Set before the checks below, so a bad level number or a missing button is logged once and
    // not every frame.
    done_ = true;
    const BaseLevelController* levels = GameController::LevelController();
    if (levels == nullptr || levelNumber < 1 || levelNumber > levels->LevelCount()) {
        Engine::Debug::LogErrorf("[Kestrun] Level {0} is not in the play order of {1} levels; no run starts",
                                 levelNumber, levels != nullptr ? levels->LevelCount() : 0);
        return;
    }
    UIMainMenu* menu = UIController::FindPage<UIMainMenu>();
    Engine::Button* play = menu != nullptr ? menu->playButton.Get() : nullptr;
    if (play == nullptr) {
        Engine::Debug::LogError("[Kestrun] The main menu has no play button; no run starts");
        return;
    }
    // The stored index counts from 0, so level 1 is stored as 0. It is written before the click
    // that starts the run.
    GameController::SetStoredLevelIndex(levelNumber - 1);
    GamePages::Installed().RefreshLevelNumberTexts();
    play->onClick.Invoke();
}

}  // namespace Virelo
