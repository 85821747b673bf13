// The shipped module list names a module type of the monetization layer, above the framework. Framework
// tests that load that list register the framework's types and an inert stand-in for it.
#pragma once

#include <memory>
#include <string>

#include "framework/init_modules/init_module.h"
#include "framework/init_modules/init_module_registry.h"
#include "framework/startup/framework_modules.h"

namespace FrameworkTest {

class StandInModule final : public Virelo::InitModule {
public:
    std::string ModuleName() const override { return "Stand-in"; }
    void Init() override {}
};

inline void RegisterShippedModuleTypes() {
    Virelo::FrameworkModules::Register();
    Virelo::InitModuleRegistry::Register("MonetizationInitModule", [](const Engine::ContentReader&) {
        return std::unique_ptr<Virelo::InitModule>(std::make_unique<StandInModule>());
    });
}

}  // namespace FrameworkTest
