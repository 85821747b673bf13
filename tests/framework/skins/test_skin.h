// A small skin record and its databases, for the tests of the skins module and of what uses it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/skins/abstract_skin_data.h"
#include "framework/skins/generic_skin_database.h"
#include "framework/skins/skin_controller.h"

namespace FrameworkTest {

class TestSkin final : public Virelo::AbstractSkinData {
public:
    explicit TestSkin(std::string skinId) { id = std::move(skinId); }
};

using TestSkinDatabase = Virelo::GenericSkinDatabase<TestSkin>;

// Another database class over the same record, for the lookups by class.
class HatSkinDatabase final : public TestSkinDatabase {
public:
    using TestSkinDatabase::TestSkinDatabase;
};

template <typename Database = TestSkinDatabase>
std::shared_ptr<Database> MakeSkinDatabase(std::initializer_list<const char*> ids) {
    std::vector<TestSkin> skins;
    for (const char* skinId : ids)
        skins.emplace_back(skinId);
    return std::make_shared<Database>(std::move(skins));
}

// A controller on an object of its own over these databases, initialised as a game would once the save is
// loaded.
inline Virelo::SkinController* StartSkinController(
    std::vector<std::shared_ptr<Virelo::AbstractSkinDatabase>> databases) {
    Engine::GameObject* host = Engine::GameObject::Create("Skin Controller");
    auto* controller = host->AddComponent<Virelo::SkinController>();
    controller->handler.skinProviders = std::move(databases);
    controller->Init();
    return controller;
}

}  // namespace FrameworkTest
