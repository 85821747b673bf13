// The load half of the progress sync: the request by token or by account id with its fallbacks and
// retries, the set-up of a genuine new player, and how the server's progress is applied.
#include <cmath>

#include "account/level_runs/level_runs.h"
#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress/progress_sync.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "account/session/json_fields.h"
#include "account/upgrades/upgrade_api.h"
#include "engine/crypto/percent_encoding.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {

using ProgressSync::Record;

// Fetches the player's progress and makes it the local state. LoadProgress clears what an earlier
// run left, blocks saves and starts LoadRoutine, which asks again until ApplyLoadAnswer accepts an
// answer, a 404 shows a new player or the attempts run out. Found data goes through
// ApplyLoadedData; an empty result goes through SetUpNewPlayer, whose FirstSave posts the defaults
// a second later. The load generation and the account id are checked after each wait in
// LoadRoutine, so a replaced load cannot touch the shared state.
void SaveDataOnNetwork::LoadProgress(bool discardLocal) {
    if (!NetworkManager::PlayerLoggedIn()) {
        Engine::Debug::LogWarning("Cannot load game data. User is not logged in.");
        return;
    }
    if (discardLocal) {
        ResetToDefaults();
        Engine::Debug::Log("[SaveDataOnNetwork] Local data discarded");
    }
    SaveDataOnNetwork& host = Host();
    Record().ResetLevelCash();
    host.pendingWin_ = PendingWin{};
    // A save queued before the load would post the old record. TrailingSave keeps waiting, then
    // finds this flag off and only calls its callbacks.
    host.trailingQueued_ = false;
    LevelRuns::Reset();
    UpgradeApi::ClearServerLevels();
    // SaveRoutine sends nothing while this is set, so unloaded local values cannot overwrite the
    // server's. Unlike loading_, it stays set when the load fails.
    host.savesDisabled_ = true;
    host.loading_ = true;
    // Raising the count retires a load that is still waiting: once load 5 starts, load 4 finds 4
    // != 5 at its next check and stops.
    const int generation = ++host.loadGeneration_;
    host.StartRoutine(host.LoadRoutine(ProgressSync::CurrentAccountId(), generation));
}

bool SaveDataOnNetwork::LoadStillCurrent(const std::string& accountId, int loadGeneration) const {
    // Both tests are needed: the account test alone would let two loads of the same account apply
    // their answers one after the other.
    if (loadGeneration != loadGeneration_) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] A newer load replaced this one - its answer is dropped");
        return false;
    }
    if (!ProgressSync::IsCurrentAccount(accountId)) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] A load for an account no longer logged in - its answer is dropped");
        return false;
    }
    return true;
}

// The id is taken by value because the routine runs on after its caller has returned; a reference
// could dangle after the first wait.
Engine::Routine SaveDataOnNetwork::LoadRoutine(std::string accountId, int loadGeneration) {
    // Every way out ends the load, unless a newer one owns the flag by then.
    struct EndLoad {
        Engine::Ref<SaveDataOnNetwork> host;
        int generation;
        ~EndLoad() {
            // If load 4 ends after load 5 began, clearing the flag would report load 5 as
            // finished, and LoadKeepingRunRoutine would go on before its data had arrived.
            if (SaveDataOnNetwork* live = host.Get(); live != nullptr && live->loadGeneration_ == generation)
                live->loading_ = false;
        }
    } endLoad{this, loadGeneration};

    if (accountId.empty()) {
        Engine::Debug::LogError("Account ID is null. Cannot fetch user data.");
        co_return;
    }
    Engine::Debug::Log("[SaveDataOnNetwork] Loading game data for account: " + LogSafe::Text(accountId));
    int attempt = 1;
    for (;;) {
        co_await AuthSession::RefreshIfNeeded();
        if (!LoadStillCurrent(accountId, loadGeneration)) co_return;
        // Worked out anew on each pass, because the token may have changed in the refresh and a
        // 404 below may have set the flag.
        const bool firstPath = AuthSession::HasToken() && !ProgressSync::LegacyPathFlag();
        // The id is escaped: one holding "/" or "?" must not change the path.
        const std::string url = firstPath ? AuthSession::BackendUrl(kMyProgressPath)
                                          : AuthSession::BackendUrl(kLegacyProgressPrefix) +
                                                Engine::PercentEncoding::Encode(accountId);
        auto request = std::make_shared<Engine::HttpRequest>("GET", url);
        request->headers.emplace_back("Accept", "application/json");
        ApiHeaders::ApplyHeaders(*request, true);
        request->timeoutSeconds = kRequestTimeoutSeconds;
        Engine::PlatformServices::Http().Send(request);
        co_await request;
        if (!LoadStillCurrent(accountId, loadGeneration)) co_return;

        bool refreshed = false;
        // A rejected answer falls through to the shared retry code with refreshed still false, so
        // it waits before the next attempt.
        if (request->Succeeded()) {
            if (ApplyLoadAnswer(request->ResponseBody(), attempt)) co_return;
        } else {
            const long status = request->Status();
            const bool answered = request->Outcome() == Engine::HttpOutcome::ProtocolError;
            const std::string body = request->ResponseBody();
            if (answered && status == 404 && firstPath) {
                Engine::Debug::LogWarning(
                    "[SaveDataOnNetwork] /me/progress returned 404 - loading from the old endpoint");
                ProgressSync::LegacyPathFlag() = true;
                // Goes round again without raising attempt, so the change of path costs none. It
                // cannot repeat: with the flag set, firstPath is false on the next pass.
                continue;
            }
            if (answered && status == 404) {
                Engine::Debug::Log(
                    "[SaveDataOnNetwork] No existing data found (404) - This is a genuine new player");
                // Both flags must be set before SetUpNewPlayer: it ignores a call without
                // foundNoData_, and the first save it schedules would be skipped while saves are
                // disabled.
                savesDisabled_ = false;
                foundNoData_ = true;
                SetUpNewPlayer();
                Record().NotifyServerDataLoaded();
                co_return;
            }
            if (AuthSession::IsTokenExpired(status, body)) {
                request.reset();
                co_await AuthSession::Refresh();
                if (!LoadStillCurrent(accountId, loadGeneration)) co_return;
                // A retry after a token refresh skips the pause but still uses up an attempt, so a
                // server that keeps refusing renewed tokens ends the loop after three.
                refreshed = true;
            } else {
                AuthSession::HandleAuthError(status, body);
                Engine::Debug::LogWarningf("Load attempt {0}/{1} failed: {2}", attempt, kLoadAttempts,
                                           request->Error());
            }
        }
        request.reset();
        // Tested before the pause, so three failed attempts wait at most twice, 4 s of game time.
        // The load notification goes out on failure too, so it does not prove that server data was
        // applied.
        if (attempt >= kLoadAttempts) {
            Engine::Debug::LogError(
                "[SaveDataOnNetwork] Could not load account data - playing on local data, saves disabled for "
                "this session");
            Record().NotifyServerDataLoaded();
            co_return;
        }
        if (!refreshed) {
            co_await Engine::WaitSeconds(kLoadRetrySeconds);
            if (!LoadStillCurrent(accountId, loadGeneration)) co_return;
        }
        ++attempt;
    }
}

bool SaveDataOnNetwork::ApplyLoadAnswer(const std::string& body, int attempt) {
    const std::optional<LoadGameDataResponse> response = LoadGameDataResponse::Parse(body);
    // A success without data says nothing about the player: a failed attempt, not a new player.
    if (!response || !response->status || !response->data) {
        const std::string message = response && !response->message.empty() ? response->message : "Unknown";
        Engine::Debug::LogWarningf("Load attempt {0}/{1} failed: {2}", attempt, kLoadAttempts,
                                   LogSafe::Text(message));
        return false;
    }
    const LoadGameData& data = *response->data;
    Engine::Debug::Log("Load success: " + LogSafe::Text(response->message));
    MigrateRedeemUnlock(data);
    savesDisabled_ = false;
    // Any one of the three marks an existing player: cash 50 without a level or an upgrade still
    // goes to ApplyLoadedData instead of being reset to the defaults.
    if (data.latestLevel || data.latestUpgrade || data.cash != 0) {
        ApplyLoadedData(data);
    } else {
        Engine::Debug::Log(
            "[SaveDataOnNetwork] No existing data found on server - this is a truly new player");
        foundNoData_ = true;
        SetUpNewPlayer();
    }
    // Runs after either branch, so levels and values in the answer also reach a new player, after
    // the defaults were set. A key missing from the body changes nothing.
    if (JsonFields::HasKey(body, "upgradeLevels"))
        UpgradeApi::SetServerLevels(UpgradeLevels::Read(data.upgradeLevels));
    if (JsonFields::HasKey(body, "upgradeValues"))
        UpgradeApi::ApplyServerValues(UpgradeValues::Read(data.upgradeValues));
    SaveController::SaveGame(false, true);
    Engine::Debug::Log("[SaveDataOnNetwork] Server data applied successfully");
    Record().NotifyServerDataLoaded();
    return true;
}

void SaveDataOnNetwork::ApplyLoadedData(const LoadGameData& data) {
    SaveDataController& record = Record();
    // The progress level is one past the server's level: levelNo 7 gives 8. Without a level entry
    // it is 2, the same as for levelNo 1.
    LevelProgressGuard::SetProgressLevel(data.latestLevel ? data.latestLevel->levelNo + 1 : 2);
    if (data.latestLevel) {
        const ServerLevelData& level = *data.latestLevel;
        record.SetLevelNumber(level.levelNo);
        record.SetGamesPlayed(level.gameplayed);
        record.SetStatus(level.status.empty() ? LevelStatus::kInProgress : std::string_view(level.status));
        Engine::Debug::Logf("[SaveDataOnNetwork] Level data - Level: {0}, Status: {1}", level.levelNo,
                            record.Status());
    }
    // Money is set from purchasedCash and the reward points from earnedCash; data.cash is only
    // logged here.
    CurrencyController::SetServerBalance(CurrencyType::Money, data.purchasedCash);
    record.SetCash(data.purchasedCash);
    CurrencyController::SetServerBalance(CurrencyType::RewardPoints, data.earnedCash);
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Cash from server: {0}, earnedCash from server: {1}, purchasedCash from server: "
        "{2}",
        data.cash, data.earnedCash, data.purchasedCash);
    Engine::Debug::Logf("[SaveDataOnNetwork] LoadGameData applied - Money: {0}, RewardPoints: {1}",
                        CurrencyController::GetAmount(CurrencyType::Money),
                        CurrencyController::GetAmount(CurrencyType::RewardPoints));
    if (!data.latestUpgrade) return;
    const UpgradeData& upgrade = *data.latestUpgrade;
    // Each upgrade is applied only when the server sent it, so a missing one keeps its value.
    // Health is rounded to a whole number: 112.5 becomes 112 and 113.5 becomes 114.
    if (upgrade.damage) LevelProgressGuard::ApplyServerDamage(upgrade.damage->value);
    if (upgrade.fireAt) LevelProgressGuard::ApplyServerFireRate(upgrade.fireAt->value);
    // Halves round to even (the default rounding mode).
    if (upgrade.health)
        LevelProgressGuard::ApplyServerHealth(static_cast<int>(std::nearbyint(upgrade.health->value)));
    Engine::Debug::Log("[SaveDataOnNetwork] Upgrades loaded from server");
}

void SaveDataOnNetwork::SetUpNewPlayer() {
    SaveDataOnNetwork& host = Host();
    if (!host.foundNoData_) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] New-player reset without a server load that found no data - ignored");
        return;
    }
    // The permission is used up here, so one empty load allows one reset and a second call is
    // ignored.
    host.foundNoData_ = false;
    Engine::Debug::Log("[SaveDataOnNetwork] Setting up genuine new player with default values");
    ResetToDefaults();
    host.StartRoutine(host.FirstSave(ProgressSync::CurrentAccountId()));
    Engine::Debug::Log("[SaveDataOnNetwork] New player setup complete");
}

Engine::Routine SaveDataOnNetwork::FirstSave(std::string accountId) {
    co_await Engine::WaitSeconds(kFirstSaveDelaySeconds);
    // The player may have logged out, or in as someone else, during the wait.
    if (!ProgressSync::IsCurrentAccount(accountId)) co_return;
    Engine::Debug::Log("[SaveDataOnNetwork] Saving initial data for genuine new player");
    const SaveDataController& record = Record();
    // Calls StartSave directly and so passes by the gate and its cooldown. SaveRoutine accepts the
    // WIN only with a matching pending win; as LoadProgress cleared that, the save goes out as
    // NONE unless a level was finished in the meantime.
    StartSave(SaveArgs{accountId, ProgressSync::Money(), 1, std::string(LevelStatus::kInProgress),
                       record.HealthValue(), 0, LevelResult::WIN, record.DamageValue(),
                       record.FireRateValue(), false, 0, false},
              {});
}

}  // namespace Virelo
