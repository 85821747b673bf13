#include "framework/startup/init_module_registry.h"

#include <unordered_map>

#include "engine/core/startup_stages.h"
#include "framework/haptics/haptic_init_module.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/screen_settings.h"
#include "framework/tween/tween_init_module.h"

namespace Virelo {
namespace {

std::unordered_map<std::string, InitModuleRegistry::Factory>& Factories() {
    static std::unordered_map<std::string, InitModuleRegistry::Factory> factories;
    return factories;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "InitModuleRegistry.ResetStatics",
                                                   [] { InitModuleRegistry::ResetStatics(); });

}  // namespace

void InitModuleRegistry::ResetStatics() {
    Factories().clear();
}

void InitModuleRegistry::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<InitModule> InitModuleRegistry::Make(const Engine::ContentReader& record) {
    const Engine::ContentReader type = record.Child("type");
    const auto found = Factories().find(type.Get<std::string>());
    if (found == Factories().end()) type.Fail("is not a known init module type");
    return found->second(record);
}

void InitModuleRegistry::RegisterFrameworkModules() {
    Register("HapticInitModule", HapticInitModule::FromContent);
    Register("InitializerInitModule", InitializerInitModule::FromContent);
    Register("SaveInitModule", SaveInitModule::FromContent);
    Register("ScreenSettings", ScreenSettings::FromContent);
    Register("TweenInitModule", TweenInitModule::FromContent);
}

}  // namespace Virelo
