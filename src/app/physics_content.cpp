/*
 * Loads the physics settings from content and applies them to the world's physics system.
 */
#include "app/physics_content.h"

#include <stdexcept>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"

namespace Virelo {

void ApplyPhysicsContent(Engine::World& world) {
    constexpr const char* kFile = "physics.json";
    // Stands outside the try, so a loading error passes on unchanged; only faults in converting or
    // applying get the file name added below.
    const nlohmann::json& document = Engine::ContentLibrary::Load(kFile);
    try {
        world.System<Engine::PhysicsWorld>().Apply(Engine::PhysicsSettings::FromJson(document));
    } catch (const std::runtime_error& error) {
        throw Engine::ContentError::InFile(Engine::ContentLibrary::DisplayName(kFile), error.what());
    }
}

}  // namespace Virelo
