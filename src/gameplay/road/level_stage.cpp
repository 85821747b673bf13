/*
 * Keeps one process-wide stage number that starts at 1 and returns to 1 at the earliest start-up
 * stage; Set stores the number as given.
 */
#include "gameplay/road/level_stage.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

int& Stage() {
    static int stage = 1;
    return stage;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "LevelStage.ResetStatics",
                                                   [] { LevelStage::ResetStatics(); });

}  // namespace

int LevelStage::Current() {
    return Stage();
}

void LevelStage::Set(int stage) {
    Stage() = stage;
}

void LevelStage::ResetStatics() {
    Stage() = 1;
}

}  // namespace Virelo
