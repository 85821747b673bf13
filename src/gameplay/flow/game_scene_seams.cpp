/*
 * Keeps one process-wide set of hooks, put back to their do-nothing defaults at the earliest
 * start-up stage.
 */
#include "gameplay/flow/game_scene_seams.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "GameSceneSeams.Reset",
                                                   [] { GameSceneSeams::Reset(); });

}  // namespace

GameSceneSeams& GameSceneSeams::Installed() {
    static GameSceneSeams seams;
    return seams;
}

void GameSceneSeams::Reset() {
    // Assigned in place, so references from Installed stay valid.
    Installed() = GameSceneSeams{};
}

}  // namespace Virelo
