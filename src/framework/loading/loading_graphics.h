// The loading screen: a full-screen background with a label showing the loader's messages. It is kept
// across scene loads and, when loading has finished, fades out over 0.6 s of real time and removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"

namespace Engine {
class Camera;
class CanvasScaler;
class Image;
class Text;
}  // namespace Engine

namespace Virelo {

class LoadingGraphics : public Engine::Component {
    ENGINE_COMPONENT(LoadingGraphics, "Virelo.LoadingGraphics")
public:
    static constexpr float kFadeSeconds = 0.6f;

    Engine::Text* loadingText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    Engine::CanvasScaler* canvasScaler = nullptr;
    Engine::Camera* loadingCamera = nullptr;  // kept for the scene's authoring; not used here

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMessage(const std::string& message);
    void Fade();

    Engine::Subscription messages_;
    Engine::Subscription finished_;
};

}  // namespace Virelo
