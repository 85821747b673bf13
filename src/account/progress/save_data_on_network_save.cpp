// The save half of the progress sync: the gate with its trailing save, the save routine with its checks,
// the answer rules, and the resends, token refreshes and reloads that refusals lead to.
#include <algorithm>
#include <cctype>

#include "account/deployment/deployment_settings.h"
#include "account/level_runs/level_runs.h"
#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress/progress_save_body.h"
#include "account/progress/progress_sync.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/auth_session.h"
#include "account/session/json_fields.h"
#include "account/upgrades/upgrade_api.h"
#include "engine/core/ref.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/level_rp_limits.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

using ProgressSync::Record;

// Sends the local record to the server and acts on the answer. SaveProgress is the gate: it turns
// a request away, queues it behind the current save, or passes it through StartSave to
// SaveRoutine. That routine corrects the arguments, takes the collected points from the pool,
// posts, and hands the answer to ApplySaveSuccess or ApplySaveFailure, which may start a resend or
// a reload. Resends go back through the gate and so are built from the record as it is by then.
// saveInFlight_ and lastSaveTime_ space the gated saves; saveGeneration_ tells which answer may
// set balances.
float GameNow() {
    return Engine::Time::CurrentTime();
}

double RealNow() {
    return Engine::Time::RealtimeSinceStartupAsDouble();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A refusal that says the win itself is wrong: reported again it would be refused again.
bool RefusesTheWin(long status, const SaveRefusal& error) {
    // Only a 400 can blame the win. A 409 also leads to a reload, but with the pending win kept.
    if (status != 400) return false;
    if (error.code == "INVALID_RUN" || error.code == "RUN_REQUIRED") return true;
    // The text decides when the code does not: "Level 5 is not Unlocked" is lowered first and then
    // matches "unlocked".
    const std::string message = Lower(error.message);
    return message.find("unlocked") != std::string::npos || message.find("invalid run") != std::string::npos;
}

}  // namespace

void SaveDataOnNetwork::SaveProgress(bool force, int cashCollected, bool reset, SaveDone onDone) {
    if (NetworkManager::PlayerIsGuest()) {
        if (onDone) onDone();
        return;
    }
    SaveDataOnNetwork& host = Host();
    if (host.loading_) {
        Engine::Debug::LogWarning("[SaveDataOnNetwork] Still loading data, skipping save...");
        if (onDone) onDone();
        return;
    }
    // saveStarted_ keeps the initial lastSaveTime_ of 0 from holding up a first save early in the
    // game. After a save at 10.0 s, a request at 11.5 s is still cooling down (1.5 < 2) and one at
    // 12.0 s is not.
    const bool coolingDown = host.saveStarted_ && GameNow() - host.lastSaveTime_ < kSaveCooldownSeconds;
    // force waives the cooldown but not a save in flight, so a forced request can be queued as
    // well.
    if (host.saveInFlight_ || (!force && coolingDown)) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] Save busy or cooldown active. Queuing a trailing save...");
        host.trailingQueued_ = true;
        host.trailingReset_ = reset;
        // Requests that arrive while one is queued share a single trailing save, and their
        // callbacks add up. That save reads the record when it runs and asks for the whole pool.
        if (onDone) host.trailingDone_.push_back(std::move(onDone));
        if (!host.trailingRunning_) {
            host.trailingRunning_ = true;
            host.StartRoutine(host.TrailingSave());
        }
        return;
    }
    SaveDataController& record = Record();
    record.Snapshot();
    const int cash = record.RefreshCash();
    const int collected = cashCollected == 0 ? SaveDataController::CashCollected() : cashCollected;
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Saving with cash: {0}, cash collected this level: {1}, isReset: {2}", cash,
        collected, TrueFalse(reset));
    // Cash, health, damage and fire rate are first figures, which SaveRoutine reads again just
    // before it posts. Level, status, reward, result and the ad flag are settled from the values
    // passed here.
    StartSave(SaveArgs{ProgressSync::CurrentAccountId(), cash, record.RefreshLevelNumber(), record.Status(),
                       record.HealthValue(), record.RefreshReward(), record.Result(), record.DamageValue(),
                       record.FireRateValue(), record.AdWatched(), collected, reset},
              std::move(onDone));
}

void SaveDataOnNetwork::StartSave(const std::string& accountId, int cash, int level, std::string_view status,
                                  int health, int reward, LevelResult result, float damage, float fireRate,
                                  bool adWatched, int cashCollected, bool reset) {
    StartSave(SaveArgs{accountId, cash, level, std::string(status), health, reward, result, damage, fireRate,
                       adWatched, cashCollected, reset},
              {});
}

// There is no gate at this point: loading, cooldown and a save in flight are not tested, so direct
// callers can overlap with another save. SaveRoutine still checks the account and savesDisabled_.
void SaveDataOnNetwork::StartSave(SaveArgs args, SaveDone onDone) {
    if (!NetworkManager::PlayerLoggedIn()) {
        Engine::Debug::LogWarning("Cannot save game data. User is not logged in.");
        if (onDone) onDone();
        return;
    }
    SaveDataOnNetwork& host = Host();
    host.StartRoutine(host.SaveRoutine(std::move(args), std::move(onDone)));
}

// The returns before endSave exists have no points to give back. After it, each way out restores
// the points and clears the in-flight flag through the destructor, so a new exit there only has to
// decide on keepTaken.
Engine::Routine SaveDataOnNetwork::SaveRoutine(SaveArgs args, SaveDone onDone) {
    // The caller hears of the end on every way out, the host's death included.
    struct CallOnEnd {
        // Declared before endSave and therefore destroyed after it: when done runs, the points are
        // settled and saveInFlight_ is false, so a callback that asks for another save does not
        // find this one in flight.
        SaveDone done;
        ~CallOnEnd() {
            if (done) done();
        }
    } callOnEnd{std::move(onDone)};

    if (args.accountId.empty()) {
        Engine::Debug::LogError("[SaveDataOnNetwork] accountId is required but was null or empty");
        saveInFlight_ = false;
        co_return;
    }
    if (!ProgressSync::IsCurrentAccount(args.accountId)) {
        Engine::Debug::LogError(
            "[SaveDataOnNetwork] accountId doesn't match the logged-in account - save skipped");
        co_return;
    }
    if (savesDisabled_) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] Account data not loaded yet - save skipped to protect server progress");
        co_return;
    }
    if (args.status.empty()) args.status = LevelStatus::kInProgress;
    args.level = std::max(args.level, 1);
    args.reward = std::max(args.reward, 0);
    const int progress = SaveDataController::ProgressLevel();
    // With progress at 7, a record at level 9 is sent as 7. The save goes on instead of being
    // dropped, so the other figures still reach the server.
    if (args.level > progress) {
        Engine::Debug::LogWarningf(
            "[SaveDataOnNetwork] Level {0} is ahead of the player's progress, sending {1}", args.level,
            progress);
        args.level = progress;
    }
    // Must follow the cut of the level, because both limits are looked up by it: a level cut from
    // 9 to 7 gets the limits of level 7.
    LevelProgressGuard::ClampLevelCash(LevelRpLimits::MaxLevelCash(args.level));
    args.reward = std::min(args.reward, LevelRpLimits::RewardCap(args.level));
    if (args.result == LevelResult::WIN) {
        // A win needs a finished level between 1 and the progress level. Without one only the
        // result and the ad flag are withdrawn; the rest of the record is still sent.
        if (!pendingWin_.pending || pendingWin_.level < 1 || pendingWin_.level > progress) {
            Engine::Debug::LogWarning(
                "[SaveDataOnNetwork] WIN without a finished level - reported as no result");
            args.result = LevelResult::NONE;
            args.adWatched = false;
        } else if (args.level != pendingWin_.level) {
            // The pending level takes precedence because the record may have moved on: with the
            // record at 8 and the pending win at 7, level 7 is sent. The second min can only lower
            // the reward, so it then respects the caps of both levels.
            args.level = pendingWin_.level;
            args.reward = std::min(args.reward, LevelRpLimits::RewardCap(pendingWin_.level));
        }
    }
    std::string runId;
    // A loss names the current run only if that run belongs to the level being sent. A win uses
    // the id kept with it, since the current run may be another one by now. Otherwise the id stays
    // empty.
    if (args.result == LevelResult::LOSS && LevelRuns::CurrentLevel() == args.level)
        runId = LevelRuns::CurrentRunId().value_or("");
    if (args.result == LevelResult::WIN) runId = pendingWin_.runId.value_or("");
    // Raised only after the checks, so a skipped save does not stop the answer of an earlier one
    // from setting balances.
    const int generation = ++saveGeneration_;

    // What is taken is what this save sends; it goes back to the pool unless the server took it (or the
    // account it belongs to is gone).
    struct EndSave {
        Engine::Ref<SaveDataOnNetwork> host;
        int collected = 0;
        // False by default, so a failed save gives its points back without further code; only an
        // accepted save or a changed account sets it.
        bool keepTaken = false;
        ~EndSave() {
            if (!keepTaken) LevelProgressGuard::RestoreLevelCash(collected);
            if (SaveDataOnNetwork* live = host.Get()) live->saveInFlight_ = false;
        }
    } endSave{this, LevelProgressGuard::TakeLevelCash(args.cashCollected)};
    args.cashCollected = endSave.collected;
    // Set before the first wait, so that requests made during the token refresh or the post are
    // queued. The cooldown counts from here, not from the answer: a save begun at 10 s and
    // answered at 13 s has none left.
    saveInFlight_ = true;
    saveStarted_ = true;
    lastSaveTime_ = GameNow();

    co_await AuthSession::RefreshIfNeeded();
    if (!ProgressSync::IsCurrentAccount(args.accountId)) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] The account logged out before its save was sent - dropped");
        // Giving the points back now would put them in the pool of whoever is logged in next.
        endSave.keepTaken = true;
        co_return;
    }
    SaveDataController& record = Record();
    // The token refresh may have taken a while, so the balance and upgrades are read again. Level,
    // reward and result are not, as fresh values would bypass the limits applied above.
    record.Snapshot();
    args.cash = ProgressSync::Money();
    args.damage = record.DamageValue();
    args.fireRate = record.FireRateValue();
    args.health = record.HealthValue();
    const Engine::CryptoResult<std::string> body = ProgressSaveBody::Build(
        ProgressSaveFields{args.accountId, DeploymentSettings::GameId(), args.level, args.reward, args.cash,
                           args.status, args.result, args.damage, args.fireRate, args.health, args.adWatched,
                           args.cashCollected, args.reset, runId});
    // Nothing was sent, so keepTaken stays false and the points return to the pool for a later
    // save.
    if (!body) {
        Engine::Debug::LogError("[SaveDataOnNetwork] The save could not be enciphered: " + body.error);
        co_return;
    }
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Saving game data - Level: {0}, Cash: {1}, CashCollected: {2}, Status: {3}, "
        "LevelResult: {4}, AdWatched: {5}, Reset: {6}",
        args.level, args.cash, args.cashCollected, args.status, LevelResultName(args.result),
        TrueFalse(args.adWatched), TrueFalse(args.reset));
    std::shared_ptr<Engine::HttpRequest> request =
        AuthSession::CreateJsonPost(AuthSession::BackendUrl(kProgressPath), body.value, true);
    request->timeoutSeconds = kRequestTimeoutSeconds;
    Engine::PlatformServices::Http().Send(request);
    co_await request;

    // A logout (and maybe a login as someone else) came between the save and its answer: whatever it
    // says belongs to the old account.
    if (!ProgressSync::IsCurrentAccount(args.accountId)) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] A save answer for an account no longer logged in - ignored");
        endSave.keepTaken = true;
        co_return;
    }
    if (request->Succeeded()) {
        // The status inside the body decides, not the HTTP result alone: a successful request
        // whose body reports failure still gives the points back.
        endSave.keepTaken = ApplySaveSuccess(args, generation, request->ResponseBody());
    } else {
        ApplySaveFailure(request->Status(), request->Outcome() == Engine::HttpOutcome::ProtocolError,
                         request->Error(), request->ResponseBody());
    }
}

bool SaveDataOnNetwork::ApplySaveSuccess(const SaveArgs& args, int generation, const std::string& body) {
    const std::optional<ShooterProgressResponse> response = ShooterProgressResponse::Parse(body);
    if (!response || !response->status) {
        const std::string message = response && !response->message.empty() ? response->message : "Unknown";
        Engine::Debug::LogWarning("Failed to save game data: " + LogSafe::Text(message));
        return false;
    }
    Engine::Debug::Logf("Game data saved successfully with cash collected: {0}, Reset: {1}",
                        args.cashCollected, TrueFalse(args.reset));
    // The resend limit counts refusals in a row, so an accepted save gives the next run its full
    // three again.
    runResends_ = 0;
    // A WIN here was matched to the pending win by SaveRoutine. Any other result leaves a waiting
    // win in place for a later save.
    if (args.result == LevelResult::WIN) pendingWin_ = PendingWin{};
    SaveDataController& record = Record();
    record.ClearLevelResult();
    if (args.reset) record.ClearSavedThisSession();
    // Ungated saves can overlap. If the answer to save 6 arrives after that to save 7, it must not
    // put the older balances and upgrades back.
    const bool newest = generation == saveGeneration_;
    if (response->data && newest) {
        const ShooterData& data = *response->data;
        // A queued save will carry newer figures; its answer sets the balances.
        if (!trailingQueued_) {
            // A balance missing from the answer keeps its value. With earnedCash 300 and 20 points
            // picked up since the save was sent, the reward points show 320.
            if (JsonFields::HasKey(body, "purchasedCash"))
                CurrencyController::SetServerBalance(CurrencyType::Money, data.purchasedCash);
            // Points picked up since this save was sent stay visible.
            if (JsonFields::HasKey(body, "earnedCash"))
                CurrencyController::SetServerBalance(
                    CurrencyType::RewardPoints,
                    CurrencyController::SaturatingAdd(data.earnedCash, LevelProgressGuard::LevelCash()));
            if (data.lossPenalty > 0)
                Engine::Debug::Logf("[SaveDataOnNetwork] Level-fail penalty: -{0} RP", data.lossPenalty);
            if (data.rpCredited > 0)
                Engine::Debug::Logf("[SaveDataOnNetwork] RP credited: +{0}", data.rpCredited);
        }
        // Upgrades stand outside the trailingQueued_ test, so a queued save does not hold them
        // back.
        if (JsonFields::HasKey(body, "upgradeLevels"))
            UpgradeApi::SetServerLevels(UpgradeLevels::Read(data.upgradeLevels));
        if (JsonFields::HasKey(body, "upgradeValues"))
            UpgradeApi::ApplyServerValues(UpgradeValues::Read(data.upgradeValues));
    }
    // An answer without the winAccepted key counts as accepted. When the win is turned down, the
    // rest of the save was still taken: the function returns true, the points are not given back,
    // and a reload fetches the server's view.
    if (args.result == LevelResult::WIN && JsonFields::HasKey(body, "winAccepted") && response->data &&
        !response->data->winAccepted) {
        Engine::Debug::LogWarningf("[SaveDataOnNetwork] Win for level {0} not accepted (server level {1})",
                                   args.level, response->data->currentLevel);
        StartReload(true);
    }
    return true;
}

// The order of the tests matters: the two cases that can be cured by a resend come before the
// broader status groups that would also catch them. Without an answer, as after a lost connection,
// only the final log applies.
void SaveDataOnNetwork::ApplySaveFailure(long status, bool answered, const std::string& error,
                                         const std::string& body) {
    const SaveRefusal refusal = SaveRefusal::Parse(body);
    const std::string code = LogSafe::Text(refusal.code);
    // Three resends are allowed in a row. A fourth such refusal falls through to the 400/409 case,
    // which resets the count and reloads.
    if (answered && status == 409 && refusal.code == "RUN_IN_PROGRESS" && runResends_ < kRunResends) {
        ++runResends_;
        Engine::Debug::LogWarningf("[SaveDataOnNetwork] Run still being processed - resending ({0}/{1})",
                                   runResends_, kRunResends);
        // The points of the refused save go back to the pool when its routine ends, so the resend
        // carries them along with any collected since.
        StartRoutine(RunInProgressResend());
        return;
    }
    if (answered && AuthSession::IsTokenExpired(status, body)) {
        Engine::Debug::LogWarning("[SaveDataOnNetwork] Token expired - refreshing and resending");
        StartRoutine(TokenRefreshResend());
        return;
    }
    // These answers concern the session, the client or the request rate, not the progress itself,
    // so neither a resend nor a reload follows and a pending win stays.
    if (answered && (status == 401 || status == 403 || status == 426 || status == 429)) {
        AuthSession::HandleAuthError(status, body);
        Engine::Debug::LogWarningf("[SaveDataOnNetwork] Save refused (HTTP {0}, {1})", status, code);
        return;
    }
    if (answered && (status == 400 || status == 409)) {
        runResends_ = 0;
        Engine::Debug::LogWarningf("[SaveDataOnNetwork] Save refused (HTTP {0}, {1}): {2} {3}", status, code,
                                   LogSafe::Text(refusal.message), LogSafe::Text(refusal.reason));
        StartReload(RefusesTheWin(status, refusal));
        return;
    }
    // Nothing is retried from here; the points are back in the pool and go out with the next save
    // that is asked for.
    Engine::Debug::LogError("Error saving game data: " + error + "\nBody: " + LogSafe::Body(body));
}

Engine::Routine SaveDataOnNetwork::TrailingSave() {
    // Both conditions are tested again in each frame, because an ungated save may start during the
    // wait and move lastSaveTime_ forward.
    while (saveInFlight_ || (saveStarted_ && GameNow() - lastSaveTime_ < kSaveCooldownSeconds))
        co_await Engine::NextFrame{};
    // Cleared, and the callback list emptied, before the save starts: a request made from then on
    // needs a waiting routine and a list of its own.
    trailingRunning_ = false;
    std::vector<SaveDone> waiting = std::move(trailingDone_);
    trailingDone_.clear();
    SaveDone done;
    if (!waiting.empty()) {
        // SaveRoutine takes a single callback, so this one passes the end of the save on to each
        // waiting caller.
        done = [waiting = std::move(waiting)] {
            for (const SaveDone& each : waiting)
                each();
        };
    }
    if (!trailingQueued_) {
        if (done) done();
        co_return;
    }
    // Must be off before the save starts, or ApplySaveSuccess would think a newer save was still
    // queued and leave the balances alone.
    trailingQueued_ = false;
    SaveProgress(true, 0, trailingReset_, std::move(done));
}

Engine::Routine SaveDataOnNetwork::TokenRefreshResend() {
    // A second expiry within 10 s is dropped, so a token refused right after its refresh cannot
    // cause an endless loop. The initial -10 lets a refresh through even at time 0.
    if (RealNow() - lastTokenRefresh_ < kRefreshSpacingSeconds) co_return;
    lastTokenRefresh_ = RealNow();
    const int session = AuthSession::SessionGeneration();
    co_await AuthSession::Refresh();
    // An unchanged session number is taken as a refresh that brought nothing new; a resend would
    // then meet the same refusal.
    if (AuthSession::HasToken() && AuthSession::SessionGeneration() != session) SaveProgress(true);
}

Engine::Routine SaveDataOnNetwork::RunInProgressResend() {
    co_await Engine::WaitRealSeconds(kRunResendSeconds);
    SaveProgress(true);
}

void SaveDataOnNetwork::Reload() {
    Host().StartReload(false);
}

void SaveDataOnNetwork::StartReload(bool dropPendingWin) {
    // A request that comes too early is dropped, not queued: after a reload at 40 s, one at 50 s
    // is ignored and one at 55 s goes ahead. The flag is needed as well, since a reload may wait
    // longer than 15 s for a level to end.
    if (reloading_ || GameNow() - lastReloadTime_ < kReloadSpacingSeconds) return;
    StartRoutine(ReloadRoutine(dropPendingWin));
}

Engine::Routine SaveDataOnNetwork::ReloadRoutine(bool dropPendingWin) {
    reloading_ = true;
    lastReloadTime_ = GameNow();
    struct EndReload {
        Engine::Ref<SaveDataOnNetwork> host;
        ~EndReload() {
            if (SaveDataOnNetwork* live = host.Get()) live->reloading_ = false;
        }
    } endReload{this};
    const std::string accountId = ProgressSync::CurrentAccountId();

    // A load resets the level cash and the current run, so it must not start in the middle of a
    // level. Waiting for the save lets points it could not deliver return to the pool before they
    // are counted.
    co_await Engine::WaitUntil([this] { return !GameController::IsGameActive() && !saveInFlight_; });
    // Awaited, not started on its own, so reloading_ stays set until the load has ended and the
    // kept points are back.
    co_await LoadKeepingRunRoutine(accountId, dropPendingWin);
}

void SaveDataOnNetwork::LoadKeepingRun() {
    if (!NetworkManager::PlayerLoggedIn()) {
        Engine::Debug::LogWarning("Cannot load game data. User is not logged in.");
        return;
    }
    SaveDataOnNetwork& host = Host();
    host.StartRoutine(host.LoadKeepingRunRoutine(ProgressSync::CurrentAccountId(), false));
}

// The points and the win are kept for the account that asked; a load of another account drops them.
Engine::Routine SaveDataOnNetwork::LoadKeepingRunRoutine(std::string accountId, bool dropPendingWin) {
    // Copied first, because LoadProgress resets the level cash and the pending win.
    const int keptPool = LevelProgressGuard::LevelCash();
    const PendingWin keptWin = dropPendingWin ? PendingWin{} : pendingWin_;
    const bool keptAdWatched = Record().AdWatched();
    LoadProgress(false);
    co_await Engine::WaitUntil([this] { return !loading_; });
    // The points and the win are the account's that asked for the reload.
    if (!ProgressSync::IsCurrentAccount(accountId) || savesDisabled_) co_return;
    LevelProgressGuard::RestoreLevelCash(keptPool);
    if (keptWin.pending) {
        pendingWin_ = keptWin;
        // SaveProgress takes the result from the record, so it must say WIN again with its ad
        // flag; the pending win alone would not be reported.
        Record().SetLevelResult(LevelResult::WIN, keptAdWatched);
    }
    // A reload that kept neither points nor a win has nothing to report and sends no save.
    if (keptPool > 0 || keptWin.pending) SaveProgress(true);
}

}  // namespace Virelo
