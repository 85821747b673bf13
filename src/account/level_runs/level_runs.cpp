#include "account/level_runs/level_runs.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

struct RunsState {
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

}  // namespace

void LevelRuns::OnLevelStarted(int levelNumber) {
    RunsState& state = State();
    ++state.generation;
    state.currentRunId.reset();
    state.currentLevel = levelNumber;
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
    ++state.generation;
    state.currentRunId.reset();
    state.currentLevel = 0;
}

void LevelRuns::ResetStatics() {
    State() = RunsState{};
}

}  // namespace Virelo
