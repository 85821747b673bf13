/*
 * Covers a canvas with one stretched image and fades it by tweening the image's alpha. Init comes
 * first, because Show and Hide both fade the image it stores. The two directions share one tween
 * handle, so a new fade kills the one before it.
 */
#include "framework/ui/dummy_overlay_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/core_extensions.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

void DummyOverlayPanel::Init() {
    Engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return;
    Engine::GameObject* object =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Overlay Image", canvas->transform());
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    CoreExtensions::ResetLocal(*rect);
    rect->Stretch();
    auto* image = object->AddComponent<Engine::Image>();
    // Black at alpha 0. The fades move only the alpha, so Show ends on (0, 0, 0, 1), solid black.
    image->color = Engine::Color::Clear;
    image->raycastTarget = true;
    image_ = image;
}

void DummyOverlayPanel::Unload() {
    // The fade goes before the canvas's object, since the image it writes to is a child of that
    // object.
    TweenExtensions::KillIfActive(tweenCase_);
    tweenCase_ = TweenCaseHandle();
    if (Engine::Canvas* canvas = canvas_.Get()) Engine::Object::Destroy(canvas->gameObject());
}

void DummyOverlayPanel::Show(float duration, SimpleCallback callback) {
    Fade(1.0f, duration, std::move(callback));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback callback) {
    Fade(0.0f, duration, std::move(callback));
}

void DummyOverlayPanel::Fade(float alpha, float duration, SimpleCallback callback) {
    TweenExtensions::KillIfActive(tweenCase_);
    Run(tweenCase_,
        GraphicTweenCases::FadeTo(image_.Get(), alpha, duration, 0.0f, true, UpdateMethod::Update)
            .SetEasing(Ease::Type::Linear),
        std::move(callback));
}

void DummyOverlayPanel::SetEnabled(bool enabled) {
    // Switches the whole canvas, leaving the image's alpha and any running fade as they are.
    if (Engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
}

}  // namespace Virelo
