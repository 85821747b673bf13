// The progress sync with the backend. A load after each login replaces the local record, the balances and
// the upgrades with the server's (or sets up a genuine new player); every save does its local part on the
// record and the run guard and then posts the record, each field enciphered, after cutting the level to
// the player's progress, the reward and the collected reward points to the level's limits, and counting a
// win only for a finished level that waits to be reported. The answers set the server-confirmed balances.
//
// A process-wide component (made on first use, kept across loads) that hosts the load, save, reload and
// resend routines; the static calls reach its instance. Main thread only. Every load and save belongs to
// the account it was started for: an answer that arrives after that account logged out changes nothing,
// and a load that a newer one replaced is dropped. Only the newest save's answer sets balances and
// upgrades. Waits between load attempts, the save cooldown and the reload spacing are in game time (they
// pause with the game); token refreshes and run resends are spaced in real time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/progress/progress_records.h"
#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"
#include "gameplay/progress/level_result.h"

namespace Virelo {

class SaveDataOnNetwork : public Singleton<SaveDataOnNetwork> {
    ENGINE_COMPONENT(SaveDataOnNetwork, "Virelo.SaveDataOnNetwork")
public:
    static constexpr const char* kProgressPath = "/api/v2/shooter/progress";
    static constexpr const char* kMyProgressPath = "/api/v2/shooter/me/progress";
    static constexpr const char* kLegacyProgressPrefix = "/api/v2/shooter/getShooterProgress/";
    static constexpr double kRequestTimeoutSeconds = 15.0;
    static constexpr int kLoadAttempts = 3;
    static constexpr float kLoadRetrySeconds = 2.0f;
    static constexpr float kFirstSaveDelaySeconds = 1.0f;
    static constexpr float kSaveCooldownSeconds = 2.0f;
    static constexpr float kReloadSpacingSeconds = 15.0f;
    static constexpr double kRefreshSpacingSeconds = 10.0;
    static constexpr double kRunResendSeconds = 2.0;
    static constexpr int kRunResends = 3;

    // A won level waiting for the server to accept its completion save.
    struct PendingWin {
        bool pending = false;
        int level = 0;
        std::optional<std::string> runId;
    };

    // Called once the save a SaveProgress call started has ended (sent or not), or at once when the call
    // sent nothing.
    using SaveDone = std::function<void()>;

    static void SaveProgress(bool force) { SaveProgress(force, 0, false); }
    // The gated save of the current record: one in flight, then a 2 s cooldown with one trailing save
    // queued behind. Cash collected 0 stands for the whole level cash pool.
    static void SaveProgress(bool force, int cashCollected, bool reset, SaveDone onDone = {});
    // Once per level start: the end of a run, from the menu or on quit.
    static void SaveLevelResult(bool won, bool adWatched);
    // From the level-complete page; a win is reported only when the run guard holds one.
    static void SaveLevelCompletion(int level, bool won, bool adWatched);
    static void ResetToLevelOne();
    // Starts the save routine for a logged-in player (with no gate); warns otherwise.
    static void StartSave(const std::string& accountId, int cash, int level, std::string_view status,
                          int health, int reward, LevelResult result, float damage, float fireRate,
                          bool adWatched, int cashCollected = 0, bool reset = false);
    // Reloads the server's progress keeping the pending win and the collected points (at most once per
    // 15 s).
    static void Reload();
    // Loads the server's progress at once, keeping the collected points and the pending win: the reload
    // without its spacing, for callers whose balances moved on the server (each token-shop purchase).
    static void LoadKeepingRun();

    // Starts a load for the logged-in account; a guest's local progress is discarded first when asked.
    static void LoadProgress(bool discardLocal);
    // Logged in, not a guest, no load running and saves not disabled.
    static bool IsReady();
    // The local record of a new player.
    static void ResetToDefaults();
    // New-player defaults and the first save, only after a load that found no data.
    static void SetUpNewPlayer();
    static void ApplyLoadedData(const LoadGameData& data);
    static void MigrateRedeemUnlock(const LoadGameData& data);

    static const PendingWin& Pending();
    static bool IsLoading();
    static bool SavesDisabled();
    // Once /me/progress answered 404, loads use the path with the account id for the rest of the process.
    static bool UsesLegacyProgressPath();

    static void ResetStatics();

private:
    struct SaveArgs {
        std::string accountId;
        int cash = 0;
        int level = 1;
        std::string status;
        int health = 0;
        int reward = 0;
        LevelResult result = LevelResult::NONE;
        float damage = 0.0f;
        float fireRate = 0.0f;
        bool adWatched = false;
        int cashCollected = 0;
        bool reset = false;
    };

    static SaveDataOnNetwork& Host();
    static void StartSave(SaveArgs args, SaveDone onDone);
    void StartReload(bool dropPendingWin);

    Engine::Routine LoadRoutine(std::string accountId, int loadGeneration);
    // False (with a warning) once the load was replaced or its account logged out.
    bool LoadStillCurrent(const std::string& accountId, int loadGeneration) const;
    // True when the answer ended the load.
    bool ApplyLoadAnswer(const std::string& body, int attempt);
    Engine::Routine FirstSave(std::string accountId);

    Engine::Routine SaveRoutine(SaveArgs args, SaveDone onDone);
    // True when the server took the save.
    bool ApplySaveSuccess(const SaveArgs& args, int generation, const std::string& body);
    void ApplySaveFailure(long status, bool answered, const std::string& error, const std::string& body);
    Engine::Routine TrailingSave();
    Engine::Routine TokenRefreshResend();
    Engine::Routine RunInProgressResend();
    Engine::Routine ReloadRoutine(bool dropPendingWin);
    Engine::Routine LoadKeepingRunRoutine(std::string accountId, bool dropPendingWin);

    bool saveInFlight_ = false;
    bool loading_ = false;
    // No cooldown before the first save.
    bool saveStarted_ = false;
    float lastSaveTime_ = 0.0f;
    bool trailingQueued_ = false;
    bool trailingReset_ = false;
    bool trailingRunning_ = false;
    std::vector<SaveDone> trailingDone_;
    bool savesDisabled_ = false;
    PendingWin pendingWin_;
    int saveGeneration_ = 0;
    int loadGeneration_ = 0;
    bool reloading_ = false;
    float lastReloadTime_ = -999.0f;
    int runResends_ = 0;
    double lastTokenRefresh_ = -10.0;
    bool foundNoData_ = false;
};

}  // namespace Virelo
