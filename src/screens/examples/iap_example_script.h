// The purchases example scene's script: at its start the log text is emptied, the loading screen let go
// and the line "IAP Define is disabled!" put on top (this build has no store library behind the purchase
// manager); while it is enabled every line the application logs goes on top of the log text.
#pragma once

#include "engine/core/component.h"
#include "screens/examples/log_text.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Virelo {

class IAPExampleScript : public Engine::Component {
    ENGINE_COMPONENT(IAPExampleScript, "Virelo.IAPExampleScript")
public:
    static constexpr std::string_view kDefineDisabledLine = "IAP Define is disabled!";

    // Authored parts of the scene. The item template and its parent are kept for the authored data; the
    // panels are laid out with the scene.
    Engine::Text* logText = nullptr;
    Engine::GameObject* itemTemplate = nullptr;
    Engine::Transform* itemsParent = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void RestorePurchases();

private:
    LogText log_;
    bool sinkAdded_ = false;
};

}  // namespace Virelo
