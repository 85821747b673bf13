/*
 * Holds one shared start-up record behind static accessors and drives start-up from the
 * component's callbacks. Awake claims the record and sets up the modules, Start begins the
 * loading, and OnDestroy clears the record again.
 */
#include "framework/startup/initializer.h"

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "framework/loading/game_loading.h"

namespace Virelo {
namespace {

// The three raw pointers own nothing; the shared pointer keeps the settings alive until the record
// is reset or given others.
struct Registered {
    Initializer* instance = nullptr;
    Engine::GameObject* object = nullptr;
    Engine::Transform* transform = nullptr;
    std::shared_ptr<ProjectInitSettings> settings;
};

Registered& State() {
    static Registered state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Initializer.ResetStatics",
                                                   [] { Initializer::ResetStatics(); });

}  // namespace

void Initializer::ResetStatics() {
    State() = Registered{};
}

Engine::GameObject* Initializer::InitializerObject() {
    return State().object;
}
void Initializer::SetInitializerObject(Engine::GameObject* object) {
    State().object = object;
}
Engine::Transform* Initializer::InitializerTransform() {
    return State().transform;
}
void Initializer::SetInitializerTransform(Engine::Transform* transform) {
    State().transform = transform;
}
ProjectInitSettings* Initializer::InitSettings() {
    return State().settings.get();
}
void Initializer::SetInitSettings(std::shared_ptr<ProjectInitSettings> settings) {
    State().settings = std::move(settings);
}
bool Initializer::IsRegistered(const Initializer* initializer) {
    // Null is refused first because the stored instance is also null while nothing is registered,
    // and the two would compare equal.
    return initializer != nullptr && State().instance == initializer;
}

void Initializer::Awake() {
    if (State().instance != nullptr) return;
    State().instance = this;
    // The record must be complete before InitModules runs, since modules read it: the tween module
    // needs the object as its host, and the system-message panel is created under the transform.
    SetInitSettings(initSettings);
    SetInitializerObject(gameObject());
    SetInitializerTransform(transform());
    // The engine's event system reads the pointer itself: there is no separate input module to add.
    Engine::GameObject::DontDestroyOnLoad(gameObject());
    if (initSettings != nullptr) initSettings->InitModules();
}

void Initializer::Start() {
    if (!IsRegistered(this)) return;
    RunLoading(true);
}

void Initializer::RunLoading(bool loadScene) {
    if (loadScene) {
        GameLoading::LoadGameScene(nullptr);
    } else {
        GameLoading::RunTasks(nullptr);
    }
}

void Initializer::OnDestroy() {
    // Destroying an inert later copy must not wipe the record of the registered one.
    if (!IsRegistered(this)) return;
    ResetStatics();
}

}  // namespace Virelo
