/*
 * Shows the loader's messages on a label and removes the screen once loading has finished.
 * Enabling subscribes to both loader events and disabling gives both subscriptions up, so a
 * disabled screen neither updates nor fades. The progress value is ignored.
 */
#include "framework/loading/loading_graphics.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/loading/game_loading.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/ui/ui_utils.h"

namespace Virelo {

void LoadingGraphics::Awake() {
    Engine::GameObject::DontDestroyOnLoad(gameObject());
    if (canvasScaler != nullptr) UIUtils::ApplyScalerMatch(*canvasScaler);
    if (loadingText != nullptr) loadingText->SetText("Loading..");
}

void LoadingGraphics::OnEnable() {
    messages_ = GameLoading::OnLoading().Subscribe(
        [this](float, const std::string& message) { ShowMessage(message); });
    finished_ = GameLoading::OnLoadingFinished().Subscribe([this] { Fade(); });
}

void LoadingGraphics::OnDisable() {
    messages_ = {};
    finished_ = {};
}

void LoadingGraphics::ShowMessage(const std::string& message) {
    if (loadingText != nullptr) loadingText->SetText(message);
}

void LoadingGraphics::Fade() {
    GraphicTweenCases::FadeTo(loadingText, 0.0f, kFadeSeconds, 0.0f, true);
    // A weak reference is captured, not this, so the completion does nothing if the screen was
    // destroyed during the fade. Both fades last equally long, so the background's end can stand
    // for both.
    Engine::Ref<Engine::GameObject> screen = gameObject();
    GraphicTweenCases::FadeTo(backgroundImage, 0.0f, kFadeSeconds, 0.0f, true).OnComplete([screen] {
        if (screen) Engine::Object::Destroy(screen.Get());
    });
}

}  // namespace Virelo
