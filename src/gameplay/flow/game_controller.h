// The spine of the game scene. When its object is created it sets up the scene's controllers; once the
// scene stands it loads the level number and shows the main menu; then it carries out every transition of
// a run: start, fail, revive, stop, complete, return to the menu, full reset, pause and resume, and the
// save of a run abandoned by quitting. Whether a win counts is the run guard's answer, not its own.
//
// Apart from set-up the interface is static, for the pages, the squad and the road objects. The pages and
// the account are reached through the interfaces the app installs (GamePages, GameAccount); the level
// controller is the BaseLevelController on the controller's own object, and the components it sets up are
// held weakly, so they read as missing once the scene is gone. No per-frame work.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/callbacks/simple_events.h"
#include "gameplay/flow/game_data.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Virelo {

class BaseLevelController;
class MusicSource;
class UIController;
class UpgradesController;

class GameController : public Engine::Component {
    ENGINE_COMPONENT(GameController, "Virelo.GameController")
public:
    static constexpr int kGuestFailPenaltyCap = 150;

    std::shared_ptr<GameData> data;
    Engine::Ref<UIController> uiController;
    Engine::Ref<MusicSource> musicSource;
    Engine::Ref<Engine::GameObject> resetConfirmationPopup;
    Engine::Ref<Engine::Text> resetConfirmationTitleText;
    Engine::Ref<Engine::Text> resetConfirmationMessageText;
    Engine::Ref<Engine::Button> resetConfirmButton;
    Engine::Ref<Engine::Button> resetCancelButton;

    void Awake() override { Initialise(); }
    void Start() override { EnterMainMenu(); }
    void OnApplicationQuit() override { HandleAppQuit(); }

    void Initialise();
    void EnterMainMenu();
    void ConfirmReset();
    void CancelReset();
    void HandleAppQuit();

    static GameController* Instance();
    // The instance's settings; the defaults while there is none.
    static const GameData& Data();
    static BaseLevelController* LevelController();

    static bool IsGameActive();
    static void SetIsGameActive(bool value);
    static bool IsPaused();
    static void SetIsPaused(bool value);
    // Invoked after a counted win, after a full reset, and when the record sets the level number.
    static SimpleEvent& OnLevelChanged();

    // The stored 0-based level index (0 when negative or not loaded yet), and setting it with a save request.
    static int StoredLevelIndex();
    static void SetStoredLevelIndex(int index);

    static void StartLevel();
    static void FailLevel();
    static void RevivePlayer();
    static void StopLevel();
    static void CompleteLevel();
    static void ReturnToMainMenu();
    static void UnloadLevel(const std::function<void()>& callback = {});
    static void RequestReset();
    static void ResetGame();
    static void PauseGame();
    static void ResumeGame();
    static void TogglePause();
    static void ResetAfterLogout();
    // Reward points a guest loses on failing the 1-based level.
    static int GuestFailPenalty(int levelNumber);
    static void ClampLevelToProgress();

    static void ResetStatics();

private:
    static void EndRunFlags();
    // `what` opens the log line: who left the run.
    static void SaveAbandonedRunAsLoss(std::string_view what);
    static void SetResetPopupShown(bool shown);
};

}  // namespace Virelo
