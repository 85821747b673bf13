// The start-up object's component. Created before anything else of the first scene (execution order -999),
// it registers itself, keeps its object across scene loads and sets up every listed module within its own
// creation; when it starts, it starts the loading. Only the first one counts: a later copy stays inert.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/init_modules/project_init_settings.h"

namespace Engine {
class EventSystem;
class Transform;
}  // namespace Engine

namespace Virelo {

class Initializer : public Engine::Component {
    ENGINE_COMPONENT(Initializer, "Virelo.Initializer")
    ENGINE_EXECUTION_ORDER(-999)
public:
    std::shared_ptr<ProjectInitSettings> initSettings;
    Engine::EventSystem* eventSystem = nullptr;

    // true: the game scene is loaded after the queued tasks; false: the tasks only.
    void RunLoading(bool loadScene);

    static Engine::GameObject* InitializerObject();
    static void SetInitializerObject(Engine::GameObject* object);
    static Engine::Transform* InitializerTransform();
    static void SetInitializerTransform(Engine::Transform* transform);
    static ProjectInitSettings* InitSettings();
    static void SetInitSettings(std::shared_ptr<ProjectInitSettings> settings);
    static bool IsRegistered(const Initializer* initializer);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace Virelo
