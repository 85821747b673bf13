/*
 * Drives the game from menu to run to result and back. StartLevel loads the stored level if needed
 * and opens the run; FailLevel, CompleteLevel or ReturnToMainMenu ends it, and RevivePlayer
 * reopens a failed one. The static methods share one FlowState, whose active and paused flags are
 * kept in step with the time scale, and reach pages, account and scene through installed services.
 * The run guard decides whether a completion counts, and the stored 0-based index moves on only
 * after it does. Initialise has to run first, since it fills the references the rest looks up.
 */
#include "gameplay/flow/game_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/music_source.h"
#include "framework/currency/currency_controller.h"
#include "framework/extensions/core_extensions.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particles_controller.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_presets.h"
#include "framework/ui/ui_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/flow/game_scene_seams.h"
#include "gameplay/flow/game_sounds.h"
#include "gameplay/flow/level_numbers.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/level_rp_limits.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

// State shared by the static methods. ResetStatics replaces it as a whole, so a field added here
// is reset with the others; the level-changed event lives outside it and is cleared separately.
struct FlowState {
    Engine::Ref<GameController> instance;
    Engine::Ref<ParticlesController> particles;
    Engine::Ref<FloatingTextController> floatingTexts;
    Engine::Ref<BaseLevelController> levelController;
    Engine::Ref<UpgradesController> upgradesController;
    bool isGameActive = false;
    bool isPaused = false;
    std::shared_ptr<LevelNumberSave> levelNumberSave;
};

// Built on first use, so the startup hook and other early callers do not depend on the order in
// which static objects are constructed.
FlowState& State() {
    static FlowState state;
    return state;
}

SimpleEvent& LevelChanged() {
    static SimpleEvent event;
    return event;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "GameController.ResetStatics",
                                                   [] { GameController::ResetStatics(); });

IGamePages& Pages() {
    return GamePages::Installed();
}

IGameAccount& Account() {
    return GameAccount::Installed();
}

// The save object, fetched on first use when the menu has not fetched it yet.
LevelNumberSave* LevelSave() {
    FlowState& state = State();
    // Until a save is loaded this stays null: the stored index then reads as 0 and setting it does
    // nothing. Once fetched, the object is kept until ResetStatics.
    if (state.levelNumberSave == nullptr && SaveController::IsSaveLoaded()) {
        state.levelNumberSave = SaveController::GetSaveObject<LevelNumberSave>(LevelNumberSave::kSaveKey);
    }
    return state.levelNumberSave.get();
}

SaveDataController& Record() {
    return *SaveDataController::Instance();
}

void SetTimeScaleOne() {
    Engine::Time::SetTimeScale(1.0f);
}

// The progress record and the run guard read the run through these.
void InstallProgressQueries() {
    // Each query looks the level controller up when it is called instead of capturing it, so it
    // follows the current reference and answers with nothing when there is no controller.
    ProgressQueries& queries = ProgressQueries::Installed();
    queries.isGameActive = [] { return GameController::IsGameActive(); };
    queries.keptFinish = []() -> const Engine::GameObject* {
        const BaseLevelController* levelController = GameController::LevelController();
        return levelController != nullptr ? levelController->KeptFinish() : nullptr;
    };
    queries.loadedLevel = []() -> std::optional<LoadedLevel> {
        const BaseLevelController* levelController = GameController::LevelController();
        if (levelController == nullptr || !levelController->IsLevelLoaded()) return std::nullopt;
        return LoadedLevel{levelController->LoadedLevelIndex(),
                           levelController->LoadedRewardAmount().value_or(0)};
    };
    // No controller gives an empty answer, which a caller can tell from a database with 0 levels.
    queries.levelCount = []() -> std::optional<int> {
        const BaseLevelController* levelController = GameController::LevelController();
        if (levelController == nullptr) return std::nullopt;
        return levelController->LevelCount();
    };
    queries.levelChanged = [] { LevelChanged().Raise(); };
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------------------

void GameController::Initialise() {
    FlowState& state = State();
    state.isGameActive = false;
    state.instance = this;
    state.isPaused = false;

    // Each lookup starts from null, so a component that is not found leaves an empty reference and
    // its init further down is skipped.
    ParticlesController* particles = nullptr;
    CoreExtensions::LookupScript(*gameObject(), particles);
    state.particles = particles;
    FloatingTextController* floatingTexts = nullptr;
    CoreExtensions::LookupScript(*gameObject(), floatingTexts);
    state.floatingTexts = floatingTexts;
    BaseLevelController* levelController = nullptr;
    CoreExtensions::LookupScript(*gameObject(), levelController);
    state.levelController = levelController;
    UpgradesController* upgrades = nullptr;
    CoreExtensions::LookupScript(*gameObject(), upgrades);
    state.upgradesController = upgrades;
    InstallProgressQueries();

    if (Engine::GameObject* popup = resetConfirmationPopup.Get()) {
        popup->SetActive(false);
        if (Engine::Button* confirm = resetConfirmButton.Get()) {
            // Every call adds listeners, so Initialise is to run once per controller; a second run
            // would make one tap confirm twice.
            confirm->onClick.AddListener([this] { ConfirmReset(); });
        }
        if (Engine::Button* cancel = resetCancelButton.Get()) {
            cancel->onClick.AddListener([this] { CancelReset(); });
        }
    }

    UIController* ui = uiController.Get();
    if (ui != nullptr) ui->Initialise();
    if (MusicSource* music = musicSource.Get()) {
        music->Init();
        music->Activate();
    }
    GameSceneSeams::Installed().cameraInit();
    if (upgrades != nullptr) upgrades->Init();
    if (particles != nullptr) particles->Init();
    if (floatingTexts != nullptr) floatingTexts->Init();
    if (levelController != nullptr) levelController->Init();
    GameSceneSeams::Installed().dropInit();
    // The pages come last, once the upgrades, the level controller and the drops have had their
    // init.
    if (ui != nullptr) ui->InitPages();
}

void GameController::EnterMainMenu() {
    FlowState& state = State();
    // Fetched without the loaded check that LevelSave makes, so the save has to be loaded before
    // the menu is entered.
    state.levelNumberSave = SaveController::GetSaveObject<LevelNumberSave>(LevelNumberSave::kSaveKey);
    Pages().Open(GamePage::MainMenu);
    if (!Data().LoadLevelInMainMenu()) return;
    // The result is not needed here: StartLevel checks for itself whether the right level is
    // loaded and tries again if not.
    if (BaseLevelController* levelController = LevelController())
        levelController->LoadLevel(StoredLevelIndex());
}

// --- statics --------------------------------------------------------------------------------------------

GameController* GameController::Instance() {
    return State().instance.Get();
}

const GameData& GameController::Data() {
    // Used while there is no controller or it has no data assigned, so callers get a valid
    // reference either way.
    static const GameData defaults;
    const GameController* instance = Instance();
    return instance != nullptr && instance->data != nullptr ? *instance->data : defaults;
}

BaseLevelController* GameController::LevelController() {
    return State().levelController.Get();
}

bool GameController::IsGameActive() {
    return State().isGameActive;
}

void GameController::SetIsGameActive(bool value) {
    State().isGameActive = value;
}

bool GameController::IsPaused() {
    return State().isPaused;
}

// Changes the flag alone; the time scale and the pause page are handled by PauseGame and
// ResumeGame.
void GameController::SetIsPaused(bool value) {
    State().isPaused = value;
}

SimpleEvent& GameController::OnLevelChanged() {
    return LevelChanged();
}

int GameController::StoredLevelIndex() {
    const LevelNumberSave* save = LevelSave();
    return save != nullptr ? save->LevelNumber() : 0;
}

void GameController::SetStoredLevelIndex(int index) {
    LevelNumberSave* save = LevelSave();
    if (save == nullptr) return;
    save->SetLevelNumber(index);
    // Only requests a save. Callers that need the index on disk at once follow up with SaveGame.
    SaveController::MarkSaveRequired();
}

void GameController::ResetStatics() {
    State() = FlowState{};
    LevelChanged().Clear();
}

// --- a run ----------------------------------------------------------------------------------------------

void GameController::ClampLevelToProgress() {
    // Without a ready account there is no progress to hold the stored level against, so it is left
    // as it is.
    if (!Account().IsReady()) return;
    const BaseLevelController* levelController = LevelController();
    // With no controller the int maximum drops out of the minimum below, and the progress alone
    // sets the limit.
    const int levelCount =
        levelController != nullptr ? levelController->LevelCount() : std::numeric_limits<int>::max();
    const int limit = std::min(LevelProgressGuard::ProgressLevel(), levelCount);
    const int stored = StoredLevelIndex();
    // The limit is a level number and the stored value an index, hence the minus one. With
    // progress level 5 and 30 levels the limit is 5: index 4 stays, while index 6 is set back to
    // 4.
    if (stored <= limit - 1) return;
    Engine::Debug::LogWarningf(
        "[GameController] Level {0} is ahead of the player's progress, playing level {1}",
        LevelNumbers::NumberOf(stored), limit);
    // A limit of 0, as with an empty database, would give index -1; it is raised to 0.
    SetStoredLevelIndex(std::max(limit - 1, 0));
}

void GameController::StartLevel() {
    BaseLevelController* levelController = LevelController();
    if (levelController == nullptr) {
        Engine::Debug::LogError("[GameController] No level controller in the scene; the level cannot start");
        return;
    }
    // Has to come before the index is read, because it may lower the stored one.
    ClampLevelToProgress();
    const int index = StoredLevelIndex();
    const int levelNumber = LevelNumbers::NumberOf(index);
    // A level already built behind the menu is reused when its index matches; otherwise the stored
    // one is built in its place.
    if (!levelController->IsLevelLoaded() || levelController->LoadedLevelIndex() != index) {
        if (levelController->LoadLevel(index) == LevelLoadResult::Failed) {
            Engine::Debug::LogErrorf("[GameController] Level {0} could not be loaded; the run is not started",
                                     levelNumber);
            return;
        }
    }
    // Reached only with the level loaded, so a failed load opens no run in the guard and reports
    // no start to the account.
    LevelProgressGuard::OnLevelStarted();
    Account().OnLevelStarted(levelNumber);
    levelController->StartLevel();  // before the run opens: the level controller refuses a running one
    // The in-game page opens from the close callback, so the lines below must not count on it
    // being open yet.
    Pages().Close(GamePage::MainMenu, [] { Pages().Open(GamePage::Game); });
    // The number is padded to three digits, so level 7 is named "Level 007" and sorts before
    // "Level 010".
    SavePresets::CreatePreset(fmt::format("Level {:03}", levelNumber), "Levels", "");
    State().isGameActive = true;
    State().isPaused = false;
    SetTimeScaleOne();
    Record().StartNewLevel();
    Engine::Debug::Logf("[GameController] Started level {0}", levelNumber);
}

// Half of the level's reward, where the reward counts up to the level's cap, rounded down and
// limited to kGuestFailPenaltyCap. A reward of 75 under a cap of 100 gives 37 before that last
// limit. Without a loaded reward the level's cap itself is halved.
int GameController::GuestFailPenalty(int levelNumber) {
    const int cap = LevelRpLimits::RewardCap(levelNumber);
    int base = cap;
    if (const BaseLevelController* levelController = LevelController()) {
        if (const std::optional<int> reward = levelController->LoadedRewardAmount())
            base = std::min(*reward, cap);
    }
    // A negative authored reward costs nothing rather than paying the guest.
    return std::clamp(base / 2, 0, kGuestFailPenaltyCap);
}

void GameController::FailLevel() {
    // Closes the run first, so contacts with the second finish no longer count; the level stays
    // loaded for a possible revive.
    EndRunFlags();
    Pages().Close(GamePage::Game, [] { Pages().Open(GamePage::GameOver); });
    const BaseLevelController* levelController = LevelController();
    if (levelController != nullptr && levelController->IsLevelLoaded()) {
        IGameAccount& account = Account();
        if (account.NetworkManagerExists() && account.IsGuest() &&
            LevelProgressGuard::IsFirstFailSinceStart()) {
            const int levelNumber = LevelNumbers::NumberOf(levelController->LoadedLevelIndex());
            // Limited to what the guest owns: a penalty of 37 with 12 points left takes 12. An
            // amount of 0 is logged but not spent.
            const int amount = std::min(GuestFailPenalty(levelNumber),
                                        CurrencyController::GetAmount(CurrencyType::RewardPoints));
            if (amount > 0) CurrencyController::Spend(CurrencyType::RewardPoints, amount);
            Engine::Debug::Logf("[GameController] Guest failed level {0}: -{1} RP", levelNumber, amount);
        }
        Record().SetLevelResult(LevelResult::LOSS, false);
    }
    PlayGameSound(&AudioClips::lose);
}

void GameController::RevivePlayer() {
    Pages().Close(GamePage::GameOver, {});
    Pages().Open(GamePage::Game);
    State().isGameActive = true;
    State().isPaused = false;
    SetTimeScaleOne();
    // Must come before the level controller's Revive, which revives the squad only when the guard
    // has granted a continue.
    LevelProgressGuard::GrantContinue();
    if (BaseLevelController* levelController = LevelController()) levelController->Revive();
    // The failed attempt was recorded as a loss, so the revived one starts a record of its own.
    Record().StartNewLevel();
    Engine::Debug::Log("[GameController] Player revived, starting new attempt");
}

// Ends play only: no result is recorded, no page changes and the level stays loaded.
void GameController::StopLevel() {
    EndRunFlags();
}

void GameController::CompleteLevel() {
    // The guard is asked before anything changes, so a repeated call for an ended run returns
    // without advancing the level or resetting upgrades again.
    const LevelProgressGuard::RunResult result = LevelProgressGuard::CompleteLevel();
    if (result == LevelProgressGuard::RunResult::AlreadyEnded) return;
    State().isGameActive = false;
    if (result == LevelProgressGuard::RunResult::NotPlayed) {
        // The active flag is already off, so ReturnToMainMenu finds no open run and records no
        // loss; it also clears the pause and restores the time scale.
        Pages().Close(GamePage::Game, [] { ReturnToMainMenu(); });
        return;
    }

    State().isPaused = false;
    SetTimeScaleOne();
    // Listeners run while the stored index still names the level just played.
    GameEvents::OnLevelCompleted().Raise();
    LevelProgressGuard::AdvanceProgressLevel();
    UpgradesController::ResetUpgrades();
    // Resetting an upgrade asks for no save, and neither does the advance below: without these requests a
    // kill before the next save would replay the level with its upgrades back.
    SaveController::MarkSaveRequired();
    SaveController::SaveGame(false, true);
    Pages().RefreshUpgradeItems();
    Pages().Close(GamePage::Game, {});
    Pages().Open(GamePage::Complete);  // before the advance: the page reports the level just played

    const BaseLevelController* levelController = LevelController();
    const int levelCount = levelController != nullptr ? levelController->LevelCount() : 0;
    SetStoredLevelIndex(LevelNumbers::NextIndex(StoredLevelIndex(), levelCount));
    // The save above was written with the played level's index; this one stores the index of the
    // next.
    SaveController::SaveGame(false, true);

    // Texts and listeners follow the advance, so they read the new index and not the finished
    // level's.
    Pages().RefreshLevelNumberTexts();
    LevelChanged().Raise();
    PlayGameSound(&AudioClips::win);
}

void GameController::ReturnToMainMenu() {
    // Left open over the menu, the in-game display would take the menu's taps; gone at once, it cannot be
    // mid-fade when the next play opens it again.
    Pages().CloseAtOnce(GamePage::Game);
    Pages().Open(GamePage::MainMenu);
    BaseLevelController* levelController = LevelController();
    // Unloaded even if the same level is loaded again below, so the menu shows a fresh build
    // instead of the one just played.
    if (levelController != nullptr) levelController->UnloadLevel();
    // Read before EndRunFlags clears it; it decides between a plain progress save and recording an
    // abandoned run.
    const bool runWasOpen = State().isGameActive;
    EndRunFlags();
    if (Data().LoadLevelInMainMenu() && levelController != nullptr)
        levelController->LoadLevel(StoredLevelIndex());
    if (!runWasOpen) {
        Account().SaveProgress(false, 0, false);
        return;
    }
    // A run whose result is already saved must not be recorded a second time as a loss.
    if (Record().SavedThisSession()) return;
    SaveAbandonedRunAsLoss("Player quit to main menu");
}

void GameController::HandleAppQuit() {
    // After a return to the menu the flag is off, so quitting from there does not record the same
    // run again.
    if (!State().isGameActive || Record().SavedThisSession()) return;
    SaveAbandonedRunAsLoss("App quitting during gameplay");
}

// The record gets its status and its loss before the account is asked to save, so the account does
// not save ahead of them.
void GameController::SaveAbandonedRunAsLoss(std::string_view what) {
    SaveDataController& record = Record();
    record.SetStatus("IN_PROGRESS");
    record.SetLevelResult(LevelResult::LOSS, false);
    const int cash = record.CashCollected();
    Account().SaveLevelResult(false, false);
    Engine::Debug::Logf("[GameController] {0}. Saved as loss. Cash collected: {1}", what, cash);
}

// Takes the object pools down too, unlike the level controller's UnloadLevel. The callback runs
// before this returns, and an empty one is skipped.
void GameController::UnloadLevel(const std::function<void()>& callback) {
    if (BaseLevelController* levelController = LevelController()) levelController->UnloadAll();
    GameSceneSeams::Installed().dropUnload();
    if (callback) callback();
}

// --- reset ----------------------------------------------------------------------------------------------

void GameController::SetResetPopupShown(bool shown) {
    const GameController* instance = Instance();
    if (instance == nullptr) return;
    if (Engine::GameObject* popup = instance->resetConfirmationPopup.Get()) popup->SetActive(shown);
}

void GameController::RequestReset() {
    const GameController* instance = Instance();
    // With no popup to ask through, the reset goes ahead at once, without a confirmation.
    if (instance == nullptr || instance->resetConfirmationPopup.IsNull()) {
        ResetGame();
        return;
    }
    if (Engine::Text* title = instance->resetConfirmationTitleText.Get()) title->SetText("");
    if (Engine::Text* message = instance->resetConfirmationMessageText.Get()) {
        message->SetText("Are you sure you want to reset the game?");
    }
    SetResetPopupShown(true);
    if (Engine::Button* confirm = instance->resetConfirmButton.Get()) confirm->interactable = true;
    if (Engine::Button* cancel = instance->resetCancelButton.Get()) cancel->interactable = true;
}

void GameController::ConfirmReset() {
    SetResetPopupShown(false);
    PlayGameSound(&AudioClips::buttonSound);
    ResetGame();
}

void GameController::CancelReset() {
    SetResetPopupShown(false);
    PlayGameSound(&AudioClips::buttonSound);
    Engine::Debug::Log("Game reset cancelled by user");
}

// Order matters: the index, currencies and upgrades are cleared and saved first, then the run is
// closed and the menu level rebuilt, and the account is told last. A run still open is dropped
// without being recorded as a loss.
void GameController::ResetGame() {
    SetStoredLevelIndex(0);
    if (CurrencyController::IsInitialised()) {
        for (const Currency& currency : CurrencyController::Currencies()) {
            CurrencyController::SetAmount(currency.GetCurrencyType(), 0);
        }
    }
    UpgradesController::ResetUpgrades();
    Pages().RefreshUpgradeItems();
    SaveController::MarkSaveRequired();  // the upgrades' reset asks for none of its own
    SaveController::SaveGame(false, true);
    Engine::Debug::Log("🔥 Game fully reset to Level 1 with zero currencies and upgrades.");

    EndRunFlags();
    Pages().Open(GamePage::MainMenu);
    BaseLevelController* levelController = LevelController();
    if (levelController != nullptr) levelController->UnloadLevel();
    // Index 0 is the value stored above, so StartLevel can reuse this build.
    if (Data().LoadLevelInMainMenu() && levelController != nullptr) levelController->LoadLevel(0);

    Pages().RefreshLevelNumberTexts();
    LevelChanged().Raise();
    Account().ResetToLevelOne();
}

// --- pause ----------------------------------------------------------------------------------------------

void GameController::PauseGame() {
    FlowState& state = State();
    // Outside a run, or when already paused, nothing happens; the time scale is not set and the
    // page is not opened twice.
    if (!state.isGameActive || state.isPaused) return;
    state.isPaused = true;
    Engine::Time::SetTimeScale(0.0f);
    Pages().Open(GamePage::PauseMenu);
}

void GameController::ResumeGame() {
    FlowState& state = State();
    // EndRunFlags clears the flag as well, so a resume arriving after the run has ended does
    // nothing.
    if (!state.isPaused) return;
    state.isPaused = false;
    SetTimeScaleOne();
    Pages().Close(GamePage::PauseMenu, {});
}

void GameController::TogglePause() {
    if (IsPaused()) {
        ResumeGame();
    } else {
        PauseGame();
    }
}

void GameController::ResetAfterLogout() {
    Engine::Debug::Log("🎮 GameController: Logout completed, resetting game state");
    // The run closes without a recorded result; the save, the currencies and the open pages are
    // left as they are.
    EndRunFlags();
    if (BaseLevelController* levelController = LevelController()) levelController->UnloadLevel();
    Engine::Debug::Log("✅ Game state reset after logout");
}

void GameController::EndRunFlags() {
    State().isGameActive = false;
    State().isPaused = false;
    // A run can end while paused, for instance by going back to the menu, and a scale left at 0
    // would keep scaled time frozen there.
    SetTimeScaleOne();
}

}  // namespace Virelo
