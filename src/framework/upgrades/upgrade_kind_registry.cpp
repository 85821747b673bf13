#include "framework/upgrades/upgrade_kind_registry.h"

#include <unordered_map>

#include "engine/core/startup_stages.h"

namespace Virelo::Upgrades {
namespace {

std::unordered_map<std::string, UpgradeKindRegistry::Factory>& Factories() {
    static std::unordered_map<std::string, UpgradeKindRegistry::Factory> factories;
    return factories;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "UpgradeKindRegistry.ResetStatics",
                                                   [] { UpgradeKindRegistry::ResetStatics(); });

}  // namespace

void UpgradeKindRegistry::ResetStatics() {
    Factories().clear();
}

void UpgradeKindRegistry::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

std::shared_ptr<BaseUpgrade> UpgradeKindRegistry::Make(const Engine::ContentReader& record) {
    const Engine::ContentReader type = record.Child("type");
    const auto found = Factories().find(type.Get<std::string>());
    if (found == Factories().end()) type.Fail("is not a known upgrade type");
    std::shared_ptr<BaseUpgrade> upgrade = found->second(record);
    if (upgrade == nullptr) record.Fail("could not be made into an upgrade");
    return upgrade;
}

}  // namespace Virelo::Upgrades
