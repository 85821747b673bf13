// The server's level runs: every level start begins a new run generation for the level, so an answer
// about an older start is dropped. The request itself needs a logged-in player whose progress is loaded;
// until the backend client exists nobody is, and a start only moves the local state on.
#pragma once

#include <optional>
#include <string>

namespace Virelo {

class LevelRuns {
public:
    // 1-based level number.
    static void OnLevelStarted(int levelNumber);
    static int CurrentLevel();
    static const std::optional<std::string>& CurrentRunId();
    static int Generation();
    // A logout or a progress load: a new generation, no run, no level.
    static void Reset();

    static void ResetStatics();
};

}  // namespace Virelo
