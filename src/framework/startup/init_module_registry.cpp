/*
 * Keeps one process-wide table of factories by type name and builds init modules from content
 * records through it. A name has to be registered after the Earliest start-up stage, whose hook
 * empties the table, and before the first record that needs it is made.
 */
#include "framework/startup/init_module_registry.h"

#include "engine/core/startup_stages.h"
#include "framework/audio/audio_init_module.h"
#include "framework/currency/currency_init_module.h"
#include "framework/haptics/haptic_init_module.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/screen_settings.h"
#include "framework/tween/tween_init_module.h"
#include "framework/utils/type_registry.h"

namespace Virelo {
namespace {

// A function-local static is constructed on first use, so code that runs during another source
// file's static initialisation can't meet an unconstructed table.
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

// The strings are the keys for these types, independent of the C++ class names: renaming a class
// leaves its key as it is.
void InitModuleRegistry::RegisterFrameworkModules() {
    Register("AudioInitModule", AudioInitModule::FromContent);
    Register("CurrencyInitModule", CurrencyInitModule::FromContent);
    Register("HapticInitModule", HapticInitModule::FromContent);
    Register("InitializerInitModule", InitializerInitModule::FromContent);
    Register("SaveInitModule", SaveInitModule::FromContent);
    Register("ScreenSettings", ScreenSettings::FromContent);
    Register("TweenInitModule", TweenInitModule::FromContent);
}

}  // namespace Virelo
