/*
 * Keeps one process-wide table from type name to factory, which Register fills and Make consults.
 * The table is emptied at the earliest start-up stage, so a registration has to come after that
 * stage to last.
 */
#include "framework/init_modules/init_module_registry.h"

#include "engine/core/startup_stages.h"
#include "framework/type_registry/type_registry.h"

namespace Virelo {
namespace {

// Built on first use, so it exists whichever source file's static code reaches it first.
TypeRegistry<std::unique_ptr<InitModule>>& Factories() {
    static TypeRegistry<std::unique_ptr<InitModule>> factories("is not a known init module type");
    return factories;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "InitModuleRegistry.ResetStatics",
                                                   [] { InitModuleRegistry::ResetStatics(); });

}  // namespace

void InitModuleRegistry::ResetStatics() {
    Factories().Clear();
}

void InitModuleRegistry::Register(std::string typeName, Factory factory) {
    Factories().Register(std::move(typeName), std::move(factory));
}

std::unique_ptr<InitModule> InitModuleRegistry::Make(const Engine::ContentReader& record) {
    return Factories().Make(record);
}

}  // namespace Virelo
