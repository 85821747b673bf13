#include "framework/loading/loading_graphics.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/loading/game_loading.h"
#include "framework/tween/tween.h"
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
    Tween::StartRoutine(FadeOut(loadingText, nullptr));
    Tween::StartRoutine(FadeOut(backgroundImage, gameObject()));
}

// Alpha from its current value to 0, linearly over the fade time, in real time.
Engine::Routine LoadingGraphics::FadeOut(Engine::Ref<Engine::Graphic> graphic,
                                         Engine::Ref<Engine::GameObject> removeAtEnd) {
    if (!graphic) co_return;
    const float from = graphic->color.a;
    for (float elapsed = 0.0f; elapsed < kFadeSeconds;) {
        co_await Engine::NextFrame();
        if (!graphic) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        graphic->color.a = from * (1.0f - std::min(elapsed / kFadeSeconds, 1.0f));
    }
    if (removeAtEnd) Engine::Object::Destroy(removeAtEnd.Get());
}

}  // namespace Virelo
