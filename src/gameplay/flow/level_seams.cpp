/*
 * Keeps the single process-wide set of level hooks and empties it at the earliest start-up stage.
 */
#include "gameplay/flow/level_seams.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "LevelSeams.Reset",
                                                   [] { LevelSeams::Reset(); });

}  // namespace

LevelSeams& LevelSeams::Installed() {
    static LevelSeams seams;
    return seams;
}

void LevelSeams::Reset() {
    // Replaces the whole struct, so a newly added slot is reset too.
    Installed() = LevelSeams{};
}

}  // namespace Virelo
