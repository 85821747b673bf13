// The server's level runs. Every level start asks the backend to open a run for the level; the progress
// save sends the run's id with that level's result, and the answer may charge reward points for earlier
// runs that were never reported. Fire and forget: nothing waits for a run, and a level whose run could
// not be opened is saved without an id.
//
// Every level start, logout and progress load moves the run generation on: only an answer or a retry of
// the current generation may set the run id, retry or reload. The penalty an answer carries is charged
// whatever its generation, since the server has charged it already, but only while the account that
// asked is still the one logged in; an answer about another account applies nothing. Up to three
// attempts per start, 2 s of real time apart; a refusal (400, 404) is final, and "LEVEL_LOCKED" reloads
// the server's progress, which corrects a local level ahead of the server's. Static state, main thread.
#pragma once

#include <optional>
#include <string>

namespace Virelo {

class LevelRuns {
public:
    static constexpr const char* kStartLevelPath = "/api/v2/shooter/startLevel";
    static constexpr double kRequestTimeoutSeconds = 10.0;
    static constexpr int kMaxAttempts = 3;
    static constexpr float kRetryDelaySeconds = 2.0f;

    // 1-based level number. Asks for a run when a logged-in player's progress is ready.
    static void OnLevelStarted(int levelNumber);
    // Sends one attempt of the generation's request.
    static void StartLevel(int generation, int levelNumber, int attempt);
    static int CurrentLevel();
    static const std::optional<std::string>& CurrentRunId();
    static int Generation();
    // A logout or a progress load: a new generation, no run, no level.
    static void Reset();
    // Reward points, never below 0.
    static void ApplyExpiredRunPenalty(int points);

    static void ResetStatics();
};

}  // namespace Virelo
