// Makes init modules from their authored records by type name ({"type": "ScreenSettings", ...}). Each layer
// registers the module types it owns; the app wires them before the first scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"
#include "framework/type_registry/type_registry.h"

namespace Virelo {

class InitModuleRegistry {
public:
    using Factory = TypeRegistry<std::unique_ptr<InitModule>>::Factory;

    // A second registration of a name replaces the first (tests swap in their own modules).
    static void Register(std::string typeName, Factory factory);
    // The module a record describes; a record of an unknown type is a content error at its "type".
    static std::unique_ptr<InitModule> Make(const Engine::ContentReader& record);
    static void ResetStatics();
};

}  // namespace Virelo
