/*
 * Keeps a single table from type name to factory and makes upgrades from content records through
 * it. A hook at the earliest startup stage clears the table, so a factory has to be registered
 * after that hook has run for Make to find it.
 */
#include "framework/upgrades/upgrade_kind_registry.h"

#include "engine/core/startup_stages.h"

namespace Virelo::Upgrades {
namespace {

TypeRegistry<std::shared_ptr<BaseUpgrade>>& Kinds() {
    // Built on first use, so it can be reached during static initialisation whatever order the
    // source files are initialised in.
    static TypeRegistry<std::shared_ptr<BaseUpgrade>> kinds("is not a known upgrade type");
    return kinds;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "UpgradeKindRegistry.ResetStatics",
                                                   [] { UpgradeKindRegistry::ResetStatics(); });

}  // namespace

void UpgradeKindRegistry::ResetStatics() {
    Kinds().Clear();
}

void UpgradeKindRegistry::Register(std::string typeName, Factory factory) {
    Kinds().Register(std::move(typeName), std::move(factory));
}

std::shared_ptr<BaseUpgrade> UpgradeKindRegistry::Make(const Engine::ContentReader& record) {
    std::shared_ptr<BaseUpgrade> upgrade = Kinds().Make(record);
    if (upgrade == nullptr) record.Fail("could not be made into an upgrade");
    return upgrade;
}

}  // namespace Virelo::Upgrades
