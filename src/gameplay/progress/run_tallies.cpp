/*
 * Holds the single shared pair of tallies; a hook at the earliest start-up stage zeroes both, so
 * progress then reads as level 1.
 */
#include "gameplay/progress/run_tallies.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "RunTallies.Reset",
                                                   [] { RunTallies::Reset(); });

}  // namespace

RunTallies& RunTallies::Current() {
    static RunTallies tallies;
    return tallies;
}

void RunTallies::Reset() {
    Current() = RunTallies{};
}

}  // namespace Virelo
