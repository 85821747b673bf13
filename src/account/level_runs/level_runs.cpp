/*
 * Opens a server run for each eligible level start and keeps its id for the progress save.
 * OnLevelStarted begins a new generation and StartLevel sends the request; OnRunAnswered then
 * stores the run id, schedules another attempt through RetryLater, or gives up. Each request
 * carries a RunAttempt, which is compared with the shared RunsState when the answer arrives,
 * because the level or the account may have changed meanwhile.
 */
#include "account/level_runs/level_runs.h"

#include <algorithm>
#include <memory>

#include "account/deployment/deployment_settings.h"
#include "account/level_runs/level_run_records.h"
#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress_link/server_progress.h"
#include "account/session/auth_session.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/tween/tween.h"

namespace Virelo {
namespace {

struct RunsState {
    // Moved on by OnLevelStarted and Reset. Work begun under an older number must not touch the
    // run id.
    int generation = 0;
    int currentLevel = 0;
    std::optional<std::string> currentRunId;
};

RunsState& State() {
    static RunsState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "LevelRuns.ResetStatics",
                                                   [] { LevelRuns::ResetStatics(); });

// What one attempt asked, carried to its answer.
struct RunAttempt {
    // Filled by position in StartLevel, where the order of the integers differs from that
    // function's parameters; a swap would still compile.
    std::string accountId;
    int levelNumber = 0;
    int attempt = 1;
    int generation = 0;
};

bool IsCurrentGeneration(int generation) {
    return State().generation == generation;
}

// The account that asked is still the one logged in.
bool StillLoggedIn(const std::string& accountId) {
    // Asks the manager afresh, since the player may have logged out or changed account while the
    // request was under way.
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr && manager->IsLoggedIn() && manager->IsCurrentAccount(accountId);
}

void RetryLater(const RunAttempt& asked) {
    // Attempts count from 1, so with a limit of 3 the first and second may schedule another and
    // the third ends the chain.
    if (asked.attempt >= LevelRuns::kMaxAttempts) return;
    // Copied into locals because asked is a reference that need not outlive this call, while the
    // delayed call runs later. The generation is compared when the delay ends, so a level started
    // in between cancels the retry.
    const int generation = asked.generation;
    const int levelNumber = asked.levelNumber;
    const int next = asked.attempt + 1;
    Tween::DelayedCall(
        LevelRuns::kRetryDelaySeconds,
        [generation, levelNumber, next] {
            if (IsCurrentGeneration(generation)) LevelRuns::StartLevel(generation, levelNumber, next);
        },
        true);
}

void OnRunAnswered(const RunAttempt& asked, const Engine::HttpRequest& answer) {
    // Must come before the penalty, or one account's charge would be taken from another's points.
    if (!StillLoggedIn(asked.accountId)) {
        Engine::Debug::LogWarning(
            "[LevelRuns] A startLevel answer for an account no longer logged in - ignored");
        return;
    }
    const std::optional<StartLevelResponse> response = StartLevelResponse::Parse(answer.ResponseBody());
    // Stands before the generation check on purpose: the charge holds even if the player has moved
    // to another level. It does not depend on the answer's status field or run id either.
    if (answer.Succeeded() && response && response->data && response->data->expiredRunPenalty > 0)
        LevelRuns::ApplyExpiredRunPenalty(response->data->expiredRunPenalty);
    // From here on the answer concerns the current level start only.
    if (!IsCurrentGeneration(asked.generation)) return;

    if (answer.Succeeded()) {
        // A successful HTTP answer without a usable run id counts as a failed attempt and is
        // retried like a lost connection.
        if (!response || !response->status || !response->data || response->data->runId.empty()) {
            const std::string why = response && !response->message.empty() ? response->message : "no runId";
            Engine::Debug::LogWarning("[LevelRuns] startLevel failed: " + LogSafe::Text(why));
            RetryLater(asked);
            return;
        }
        const StartLevelData& run = *response->data;
        State().currentRunId = run.runId;
        // Only logged: the run id is kept even when the server counts another level. Zero means
        // the answer named no accepted level.
        if (run.acceptedLevel > 0 && run.acceptedLevel != asked.levelNumber)
            Engine::Debug::LogWarningf("[LevelRuns] Level {0} is counted by the server as level {1}",
                                       asked.levelNumber, run.acceptedLevel);
        Engine::Debug::Logf("[LevelRuns] Run started for level {0} (server minimum {1}s, valid {2}s)",
                            asked.levelNumber, run.minWinSeconds, run.validForSeconds);
        return;
    }
    // Only these two statuses are final. A 500 or a timeout goes to RetryLater instead.
    const bool refused = answer.Outcome() == Engine::HttpOutcome::ProtocolError &&
                         (answer.Status() == 400 || answer.Status() == 404);
    if (!refused) {
        Engine::Debug::LogWarningf("[LevelRuns] startLevel attempt {0}/{1} failed: {2}", asked.attempt,
                                   LevelRuns::kMaxAttempts, answer.Error());
        RetryLater(asked);
        return;
    }
    Engine::Debug::LogWarning("[LevelRuns] startLevel refused: " + LogSafe::Body(answer.ResponseBody()));
    // A refusal body that does not parse as a StartLevelResponse may still hold an error code. If
    // neither way finds one, the code is empty and nothing is reloaded.
    const std::string code =
        response ? response->code : AuthSession::ReadErrorCode(answer.ResponseBody()).value_or("");
    if (code == "LEVEL_LOCKED") ServerProgress::Reload();
}

}  // namespace

void LevelRuns::OnLevelStarted(int levelNumber) {
    RunsState& state = State();
    // Done before the login checks, so a guest's level start also drops the old run id and
    // outdates requests still under way.
    ++state.generation;
    state.currentRunId.reset();
    state.currentLevel = levelNumber;
    if (NetworkManager::Instance() == nullptr || !NetworkManager::PlayerLoggedIn() ||
        NetworkManager::PlayerIsGuest() || !ServerProgress::IsReady())
        return;
    StartLevel(state.generation, levelNumber, 1);
}

void LevelRuns::StartLevel(int generation, int levelNumber, int attempt) {
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr) return;
    const std::string accountId = manager->AccountId();
    // Without an account id no request is sent, and no retry is scheduled.
    if (accountId.empty() || !manager->IsCurrentAccount(accountId)) return;

    const std::optional<std::string> body =
        StartLevelRequest{accountId, DeploymentSettings::GameId(), levelNumber}.ToEncryptedJson();
    // ToEncryptedJson has already logged the reason. The level simply goes on without a run id.
    if (!body) return;
    std::shared_ptr<Engine::HttpRequest> request =
        AuthSession::CreateJsonPost(AuthSession::BackendUrl(kStartLevelPath), *body, true);
    request->timeoutSeconds = kRequestTimeoutSeconds;
    // The attempt is captured by value, so the answer is judged by what was asked and not by the
    // state at that time.
    request->onComplete = [asked = RunAttempt{accountId, levelNumber, attempt, generation}](
                              const Engine::HttpRequest& answer) { OnRunAnswered(asked, answer); };
    Engine::PlatformServices::Http().Send(request);
}

int LevelRuns::CurrentLevel() {
    return State().currentLevel;
}

const std::optional<std::string>& LevelRuns::CurrentRunId() {
    return State().currentRunId;
}

int LevelRuns::Generation() {
    return State().generation;
}

void LevelRuns::Reset() {
    RunsState& state = State();
    // Counted up rather than set back to 0, so an answer still under way cannot match the new
    // generation.
    ++state.generation;
    state.currentRunId.reset();
    state.currentLevel = 0;
}

void LevelRuns::ApplyExpiredRunPenalty(int points) {
    if (points <= 0) return;
    // The penalty is dropped here, not kept for later.
    if (!CurrencyController::IsInitialised()) {
        Engine::Debug::LogWarning("[LevelRuns] No currencies to charge the unfinished-run penalty to");
        return;
    }
    Engine::Debug::Logf("[LevelRuns] Penalty for unfinished earlier runs: -{0} RP", points);
    const int held = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    // Holding 30 points with a penalty of 50 gives max(-20, 0) = 0.
    CurrencyController::SetAmount(CurrencyType::RewardPoints, std::max(held - points, 0));
}

void LevelRuns::ResetStatics() {
    State() = RunsState{};
}

}  // namespace Virelo
