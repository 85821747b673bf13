/*
 * Holds one replaceable query and asks it afresh on each IsModuleActive call, so a changed answer
 * shows at once. The earliest start-up stage clears the query, so it has to be installed after
 * that stage to last.
 */
#include "framework/monetization_state/monetization_state.h"

#include <utility>

#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

std::function<bool()>& ModuleActiveQuery() {
    static std::function<bool()> query;
    return query;
}

const Engine::StartupHookRegistration resetModuleActiveQuery(Engine::StartupStage::Earliest,
                                                             "Core module query",
                                                             [] { ModuleActiveQuery() = nullptr; });

}  // namespace

void MonetizationState::SetModuleActiveQuery(std::function<bool()> query) {
    ModuleActiveQuery() = std::move(query);
}

bool MonetizationState::IsModuleActive() {
    const auto& query = ModuleActiveQuery();
    if (!query) return false;
    return query();
}

}  // namespace Virelo
