// Makes upgrades from their authored records by the record's "type" ({"type": "FloatUpgrade", ...}). The
// layers that own concrete upgrade classes register them; the upgrades database reader uses this.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/type_registry/type_registry.h"
#include "framework/upgrades/base_upgrade.h"

namespace Virelo::Upgrades {

class UpgradeKindRegistry {
public:
    using Factory = TypeRegistry<std::shared_ptr<BaseUpgrade>>::Factory;

    // A second registration of a name replaces the first.
    static void Register(std::string typeName, Factory factory);
    // The upgrade a record describes; a record of an unknown type is a content error at its "type", and so
    // is a factory that makes nothing.
    static std::shared_ptr<BaseUpgrade> Make(const Engine::ContentReader& record);
    static void ResetStatics();
};

}  // namespace Virelo::Upgrades
