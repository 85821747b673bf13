/*
 * Keeps one shared set of query functions, built on first use and put back to its defaults by a
 * hook at the earliest start-up stage.
 */
#include "gameplay/progress/progress_queries.h"

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "ProgressQueries.Reset",
                                                   [] { ProgressQueries::Reset(); });

}  // namespace

ProgressQueries& ProgressQueries::Installed() {
    static ProgressQueries queries;
    return queries;
}

void ProgressQueries::Reset() {
    Installed() = ProgressQueries();
}

}  // namespace Virelo
